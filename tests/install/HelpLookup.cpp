// Prints the help document that the program would open if it ran from this executable's folder;
// fails when there is none.
#include "ShellCommands.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString document = CShellCommands::FindHelpDocument();
    if (document.isEmpty())
        return 1;
    std::puts(qPrintable(document));
    return 0;
}

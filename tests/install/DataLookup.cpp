// What the program would find if it ran from this executable's folder: "help" prints its help
// document, "translation LANGUAGE" the caption of the Port button in that language. Fails when
// it finds nothing.
#include "ShellCommands.h"
#include "Translations.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QString found;
    if (arguments.value(1) == QLatin1String("help")) {
        found = CShellCommands::FindHelpDocument();
    } else if (arguments.value(1) == QLatin1String("translation") && arguments.size() == 3) {
        const CTranslations translations {QLocale(arguments[2])};
        if (translations.IsTranslated())
            found = QCoreApplication::translate("CQuorvaneView", "&Port");
    } else {
        std::fputs("usage: data-lookup help | translation LANGUAGE\n", stderr);
        return 2;
    }
    if (found.isEmpty())
        return 1;
    std::puts(qPrintable(found));
    return 0;
}

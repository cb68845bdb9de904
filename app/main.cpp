/*
 * Parses the command line before any window exists, then either answers on the terminal or runs
 * the window. Help, version and a faulty command line return from main before QApplication is
 * constructed, so they need no display. For a run, the application object comes first, then the
 * quit signals tied to it, then the program itself, which is initialised before a live source is
 * connected and is told to exit once the event loop has ended.
 */
#include "CommandLine.h"
#include "InstrumentPresenter.h"
#include "QuitSignals.h"
#include "QuorvaneApp.h"

#include <QApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The answer to --help or --version; a full disk or a closed pipe is a failure, not a success.
int Answer(const QString& program, const QString& text)
{
    // Output to a file or pipe is buffered, so a full disk may show only at the flush; both
    // results count.
    if (std::fputs(qPrintable(text), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(
        stderr, "%s: cannot write the output: %s\n", qPrintable(program), std::strerror(errno));
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = Arguments(argc, argv);
    // An empty argument list still yields a name for the messages.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quorvane"))).fileName();
    const CCommandLine commandLine = CCommandLine::Parse(arguments);
    switch (commandLine.GetAction()) {
    case CCommandLine::Action::ShowHelp:
        return Answer(program, CCommandLine::HelpText(program));
    case CCommandLine::Action::ShowVersion:
        return Answer(program, CCommandLine::VersionText());
    case CCommandLine::Action::Fail:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
            qPrintable(commandLine.Error()), qPrintable(program));
        return 2;
    case CCommandLine::Action::Run:
        break;
    }

    // QApplication takes out the options it knows itself; the copy made above still has them.
    QApplication application(argc, argv);
    // Ended by the session or a kill, the window closes as File, Exit closes it.
    CQuitSignals quitSignals;
    QObject::connect(
        &quitSignals, &CQuitSignals::Received, &application, &QApplication::closeAllWindows);
    CQuorvaneApp quorvane;
    quorvane.InitInstance(
        commandLine.File(), commandLine.OtherReadingOptions(), commandLine.BoatFile());
    if (!commandLine.LiveSource().isEmpty())
        quorvane.Instruments()->Connect(commandLine.LiveSource());
    const int status = application.exec();
    quorvane.ExitInstance();
    return status;
}

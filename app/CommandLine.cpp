#include "CommandLine.h"

#include <QCoreApplication>

CCommandLine CCommandLine::Parse(const QStringList& arguments)
{
    CCommandLine result;
    const auto fail = [&result](const QString& error) {
        result.m_action = Action::Fail;
        result.m_error = error;
        return result;
    };
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
                result.m_action = Action::ShowHelp;
            else if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
                result.m_action = Action::ShowVersion;
            else
                return fail(QStringLiteral("unknown option '%1'").arg(argument));
            return result;
        }
        if (!result.m_file.isEmpty())
            return fail(QStringLiteral("only one file can be opened"));
        result.m_file = argument;
    }
    return result;
}

QString CCommandLine::HelpText(const QString& programName)
{
    return QStringLiteral(
        "Usage: %1 [OPTION]... [FILE]\n"
        "Find the true wind from vessel speed and heading and the apparent wind.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "FILE is opened for reading as the document and joins the recent files.\n")
        .arg(programName);
}

QString CCommandLine::VersionText()
{
    return QStringLiteral("Quorvane %1\n").arg(QStringLiteral(QUORVANE_VERSION));
}

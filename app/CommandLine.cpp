#include "CommandLine.h"

#include <QCoreApplication>

CCommandLine CCommandLine::Parse(const QStringList& arguments)
{
    CCommandLine result;
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded
            && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            result.m_action = Action::ShowHelp;
            return result;
        } else if (!optionsEnded
            && (argument == QLatin1String("-v") || argument == QLatin1String("--version"))) {
            result.m_action = Action::ShowVersion;
            return result;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            result.m_action = Action::Fail;
            result.m_error = QStringLiteral("unknown option '%1'").arg(argument);
            return result;
        } else if (!result.m_file.isEmpty()) {
            result.m_action = Action::Fail;
            result.m_error = QStringLiteral("only one file can be opened");
            return result;
        } else {
            result.m_file = argument;
        }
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

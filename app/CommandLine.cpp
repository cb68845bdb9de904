#include "CommandLine.h"

#include "Endpoint.h"
#include "Readings.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The options that take a value.
bool TakesValue(const QString& option)
{
    return option == QLatin1String("--live") || option == QLatin1String("--max-age");
}

} // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments)
{
    CCommandLine result;
    const auto fail = [&result](const QString& error) {
        result.m_action = Action::Fail;
        result.m_error = error;
        return result;
    };
    bool optionsEnded = false;
    const QStringList given = arguments.mid(1);
    for (int i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
                result.m_action = Action::ShowHelp;
                return result;
            }
            if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
                result.m_action = Action::ShowVersion;
                return result;
            }
            // --option=value or --option value.
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString option = equals < 0 ? argument : argument.left(equals);
            QString value;
            if (TakesValue(option)) {
                if (equals >= 0)
                    value = argument.mid(equals + 1);
                else if (i + 1 < given.size())
                    value = given[++i];
                else
                    return fail(QStringLiteral("option '%1' needs a value").arg(option));
            } else if (equals >= 0) {
                return fail(QStringLiteral("option '%1' takes no value").arg(option));
            }
            if (const QString error = result.Apply(option, value); !error.isEmpty())
                return fail(error);
            continue;
        }
        if (!result.m_file.isEmpty())
            return fail(QStringLiteral("only one file can be opened"));
        result.m_file = argument;
    }
    if (!result.m_file.isEmpty() && !result.m_liveSource.isEmpty())
        return fail(QStringLiteral("a log and --live cannot be read at once"));
    return result;
}

QString CCommandLine::Apply(const QString& option, const QString& value)
{
    if (option == QLatin1String("--live")) {
        std::string error;
        const std::optional<SEndpoint> source = ParseSource(value.toStdString(), error);
        if (!source || !source->IsNetwork())
            return QStringLiteral("--live takes udp://[ADDRESS:]PORT or tcp://HOST:PORT, not '%1'")
                .arg(value);
        m_liveSource = value;
        return {};
    }
    if (option == QLatin1String("--max-age")) {
        const std::optional<double> seconds = ParseDecimalField(value.toStdString());
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
            return QStringLiteral("--max-age must be a number of seconds, not '%1'").arg(value);
        m_rules.maxAgeSeconds = *seconds;
        return {};
    }
    if (option == QLatin1String("--accept-no-checksum")) {
        m_rules.checksum = ChecksumRule::kOptional;
        return {};
    }
    return QStringLiteral("unknown option '%1'").arg(option);
}

QString CCommandLine::HelpText(const QString& programName)
{
    return QStringLiteral(
        "Usage: %1 [OPTION]... [FILE]\n"
        "Find the true wind from vessel speed and heading and the apparent wind.\n"
        "\n"
        "  --live SOURCE          read the instruments live: udp://[ADDRESS:]PORT (address\n"
        "                         127.0.0.1 unless given) or tcp://HOST:PORT (a multiplexer)\n"
        "  --max-age SECONDS      ignore a speed or heading older than this (default 5); the\n"
        "                         true wind shows --- when none is that recent\n"
        "  --accept-no-checksum   read sentences that have no checksum\n"
        "  -h, --help             show this help and exit\n"
        "  -v, --version          show the version and exit\n"
        "\n"
        "FILE is a recorded NMEA 0183 log, opened as the document; it joins the recent files.\n")
        .arg(programName);
}

QString CCommandLine::VersionText()
{
    return QStringLiteral("Quorvane %1\n").arg(QStringLiteral(QUORVANE_VERSION));
}

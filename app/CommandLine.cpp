/*
 * Turns the program's arguments into one result: what to do, which log or live source to read, and
 * the reading options. Parse walks the arguments once and hands each option with its value to
 * Apply, which stores it or returns an error text; the first error, or a request for help or the
 * version, ends the walk. Reading options are gathered in one builder with the boat file and in a
 * second without it, so that the second can be laid over another boat file.
 */
#include "CommandLine.h"

#include "Endpoint.h"
#include "ReadingOptions.h"

#include <QCoreApplication>

namespace {

const QString kLiveOption = QStringLiteral("--live");

// An unknown option counts as taking no value, so "--foo" goes on to Apply and is reported as
// unknown, while "--foo=1" already fails in Parse for having a value.
bool TakesValue(const QString& option)
{
    const SReadingOption* reading = FindReadingOption(option.toStdString());
    return option == kLiveOption || (reading && reading->valueName);
}

QString HelpLines(const QString& names, const QString& help)
{
    return QString::fromStdString(OptionHelp(names.toStdString(), help.toStdString()));
}

} // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments)
{
    CCommandLine result;
    // Returns a copy of the result with what was parsed before the error still in it, so the
    // action has to be looked at first.
    const auto fail = [&result](const QString& error) {
        result.m_action = Action::Fail;
        result.m_error = error;
        return result;
    };
    bool optionsEnded = false;
    // The first argument is the program's own name.
    const QStringList given = arguments.mid(1);
    for (int i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        // A lone "-" is taken as a file name, and so is whatever follows "--".
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            // Answered at once: a mistake further along the line goes unreported, while one before
            // this point has already failed.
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
    // Checked after the walk, because the log and --live can come in either order.
    if (!result.m_file.isEmpty() && !result.m_liveSource.isEmpty())
        return fail(QStringLiteral("a log and --live cannot be read at once"));
    return result;
}

QString CCommandLine::Apply(const QString& option, const QString& value)
{
    if (option == kLiveOption) {
        std::string error;
        // A source that parses but is not live is refused too, with the same message.
        const std::optional<SEndpoint> source = ParseSource(value.toStdString(), error);
        if (!source || !source->IsLive())
            return QStringLiteral("--live takes udp://[ADDRESS:]PORT, tcp://HOST:PORT or "
                                  "serial://DEVICE[?baud=N], not '%1'")
                .arg(value);
        m_liveSource = value;
        return {};
    }
    if (const SReadingOption* reading = FindReadingOption(option.toStdString())) {
        // The full set of rules takes the option first; when it reports an error, neither the boat
        // file nor the other options have changed.
        if (const std::optional<std::string> error = m_rules.Take(*reading, value.toStdString()))
            return QString::fromStdString(*error);
        if (reading == &kReadingOptions[kBoatOption])
            m_boatFile = value;
        else
            m_otherOptions.Take(*reading, value.toStdString());
        return {};
    }
    return QStringLiteral("unknown option '%1'").arg(option);
}

QString CCommandLine::HelpText(const QString& programName)
{
    QString text = QStringLiteral(
        "Usage: %1 [OPTION]... [FILE]\n"
        "Find the true wind from vessel speed and heading and the apparent wind.\n"
        "FILE is a recorded NMEA 0183 log, opened as the document; it joins the recent\n"
        "files. The same instruments can be read live, as quorvane-nmea reads them.\n"
        "\n")
                       .arg(programName);
    text += HelpLines(QStringLiteral("--live SOURCE"),
        QStringLiteral("read the instruments live: udp://[ADDRESS:]PORT (datagrams to a numeric "
                       "address, 127.0.0.1 unless given), tcp://HOST:PORT (a client of a "
                       "multiplexer) or serial://DEVICE[?baud=N] (a serial port, 4800 baud "
                       "unless given); the true wind shows --- when nothing is fresh"));
    // Listed straight from the table of reading options, in its order, so an option added there
    // appears in the help by itself.
    for (const SReadingOption& option : kReadingOptions) {
        QString names = QString::fromUtf8(option.name);
        if (option.valueName)
            names += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
        text += HelpLines(names, QString::fromUtf8(option.help));
    }
    text += HelpLines(QStringLiteral("-h, --help"), QStringLiteral("show this help and exit"));
    text += HelpLines(QStringLiteral("-v, --version"), QStringLiteral("show the version and exit"));
    return text;
}

QString CCommandLine::VersionText()
{
    return QStringLiteral("Quorvane %1\n").arg(QStringLiteral(QUORVANE_VERSION));
}

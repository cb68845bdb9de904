#pragma once

#include "ReadingOptions.h"

#include <QString>
#include <QStringList>

// What the command line asks for; read before any window exists, so that --help and
// --version answer without a display.
class CCommandLine
{
public:
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    static CCommandLine Parse(const QStringList& arguments);

    Action GetAction() const { return m_action; }
    // The file to open as the document and the log; empty for a new one.
    const QString& File() const { return m_file; }
    // The instruments to read live, as quorvane-nmea writes a network source; empty for none.
    const QString& LiveSource() const { return m_liveSource; }
    // The sentences' checks, the max age of a speed or heading and the corrections: the boat
    // file's, and over them the options'.
    const SReadingRules& ReadingRules() const { return m_rules.Rules(); }
    // The boat file given, empty for none, and every other reading option, to lay over another
    // boat file.
    const QString& BoatFile() const { return m_boatFile; }
    const CReadingRulesBuilder& OtherReadingOptions() const { return m_otherOptions; }
    // What went wrong, for Action::Fail.
    const QString& Error() const { return m_error; }

    static QString HelpText(const QString& programName);
    static QString VersionText();

private:
    // Applies an option with its value, if it takes one; what is wrong, or nothing.
    QString Apply(const QString& option, const QString& value);

    Action m_action = Action::Run;
    QString m_file;
    QString m_liveSource;
    CReadingRulesBuilder m_rules;
    QString m_boatFile;
    CReadingRulesBuilder m_otherOptions;
    QString m_error;
};

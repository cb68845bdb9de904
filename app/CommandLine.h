#pragma once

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
    // The file to open as the document; empty for a new one.
    const QString& File() const { return m_file; }
    // What went wrong, for Action::Fail.
    const QString& Error() const { return m_error; }

    static QString HelpText(const QString& programName);
    static QString VersionText();

private:
    Action m_action = Action::Run;
    QString m_file;
    QString m_error;
};

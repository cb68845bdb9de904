#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// Hands the help document and the maker's web site to the user's own programs.
class CShellCommands
{
    Q_DECLARE_TR_FUNCTIONS(CShellCommands)

public:
    // Opens the help document with the user's PDF viewer, or says that it is missing or that
    // nothing can open it.
    static void OnHelpFile(QWidget* owner);
    // Opens the maker's web site in the user's browser, or says that nothing can open it.
    static void OnVisitWebSite(QWidget* owner);

    // The help document beside the executable, else in the installed data folder reached from
    // it (bin/../share/quorvane, whatever the prefix); empty if none.
    static QString FindHelpDocument(const QStringList& folders = HelpFolders());
    static QStringList HelpFolders();

private:
    // Hands a file or an address to the desktop's program for it; when there is none, the
    // message says so over the owner, if it is still there.
    static void OpenOnDesktop(const QString& target, QWidget* owner, const QString& notOpened);
};

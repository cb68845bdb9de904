#include "ShellCommands.h"

#include "Maker.h"
#include "MessageBox.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void CShellCommands::OnHelpFile(QWidget* owner)
{
    const QString document = FindHelpDocument();
    if (document.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(document))) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        ShowWarning(owner, QString::fromUtf8(kHelpNotFound).arg(program));
    }
}

void CShellCommands::OnVisitWebSite()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("https://") + QString::fromUtf8(kMakerWebAddress)));
}

QString CShellCommands::FindHelpDocument(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo document(QDir(folder), QString::fromUtf8(kHelpFileName));
        if (document.isFile())
            return document.absoluteFilePath();
    }
    return {};
}

QStringList CShellCommands::HelpFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
        QDir::cleanPath(program.filePath(QStringLiteral(QUORVANE_DATA_DIR_FROM_BIN)))};
}

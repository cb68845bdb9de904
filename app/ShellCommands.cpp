#include "ShellCommands.h"

#include "DataFolders.h"
#include "Maker.h"
#include "MessageBox.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

void CShellCommands::OnHelpFile(QWidget* owner)
{
    const QString document = FindHelpDocument();
    if (document.isEmpty()) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        ShowWarning(
            owner, tr("Quorvane.pdf not found.  File must be in same folder as %1").arg(program));
        return;
    }
    // xdg-open hands the document to the desktop's PDF viewer, and its exit status tells whether
    // anything could open it. It may run until the viewer closes, and outlive the window.
    auto* opener = new QProcess;
    const auto cannotOpen = [owner, document] {
        ShowWarning(owner,
            tr("No program to open Quorvane.pdf was found.\nThe help document is %1")
                .arg(QDir::toNativeSeparators(document)));
    };
    QObject::connect(
        opener, &QProcess::finished, owner, [cannotOpen](int code, QProcess::ExitStatus how) {
            if (how != QProcess::NormalExit || code != 0)
                cannotOpen();
        });
    QObject::connect(
        opener, &QProcess::errorOccurred, owner, [cannotOpen](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                cannotOpen();
        });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                opener->deleteLater();
        });
    opener->start(QStringLiteral("xdg-open"), {document});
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
    return DataFolders();
}

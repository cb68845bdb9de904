#include "ShellCommands.h"

#include "DataFolders.h"
#include "Maker.h"
#include "MessageBox.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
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
    OpenOnDesktop(document, owner,
        tr("No program to open Quorvane.pdf was found.\nThe help document is %1")
            .arg(QDir::toNativeSeparators(document)));
}

void CShellCommands::OnVisitWebSite(QWidget* owner)
{
    const QString address = QStringLiteral("https://") + QString::fromUtf8(kMakerWebAddress);
    OpenOnDesktop(address, owner,
        tr("No program to open the web site was found.\nIts address is %1").arg(address));
}

void CShellCommands::OpenOnDesktop(const QString& target, QWidget* owner, const QString& notOpened)
{
    // xdg-open hands the target to the desktop's program for it, and its exit status tells
    // whether anything could open it. It may run until that program closes, and outlive the
    // window.
    auto* opener = new QProcess;
    const QPointer<QWidget> window(owner);
    const auto done = [opener, window, notOpened](bool opened) {
        opener->deleteLater();
        if (opened || !window)
            return;
        // The message box runs an event loop of its own, which must not start inside the
        // process's signal: Qt may delete the process there while it still emits.
        QMetaObject::invokeMethod(
            window.data(), [window, notOpened] { ShowWarning(window, notOpened); },
            Qt::QueuedConnection);
    };
    QObject::connect(
        opener, &QProcess::finished, opener, [done](int code, QProcess::ExitStatus how) {
            done(how == QProcess::NormalExit && code == 0);
        });
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [done](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                done(false);
        });
    opener->start(QStringLiteral("xdg-open"), {target});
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

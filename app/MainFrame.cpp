/*
 * Builds the menu bar and reports the About and recent-log choices as signals, leaving the work to
 * whoever is connected. CreateMenu runs in the constructor and keeps the File menu, Exit and the
 * Help menu as anchors. AddInstrumentCommands inserts before those anchors and sets m_recentEnd,
 * so it must run before SetRecentLogs.
 */
#include "MainFrame.h"

#include "InstrumentController.h"
#include "Maker.h"
#include "ShellCommands.h"

#include <QActionGroup>
#include <QDir>
#include <QMenuBar>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    CreateMenu();
}

void CMainFrame::CreateMenu()
{
    m_file = menuBar()->addMenu(tr("&File"));
    m_exit = m_file->addAction(tr("E&xit"), this, &QWidget::close);
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    m_help = help->menuAction();
    QAction* helpFile = help->addAction(tr("&Help and True Wind Discussion"), this,
        [this] { CShellCommands::OnHelpFile(centralWidget()); });
    helpFile->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(
        QString::fromUtf8(kMakerWebMenuText), this, [] { CShellCommands::OnVisitWebSite(); });
    help->addAction(tr("&About Quorvane..."), this, &CMainFrame::AboutRequested);
}

// Each insertion goes right before Exit, so the calls appear in the menu in the order they are
// made: connect, disconnect, separator, open log, close log, separator, Exit.
void CMainFrame::AddInstrumentCommands(const CInstrumentController& instruments)
{
    m_file->insertActions(m_exit, {instruments.ConnectAction(), instruments.DisconnectAction()});
    m_file->insertSeparator(m_exit);
    m_file->insertActions(m_exit, {instruments.OpenLogAction(), instruments.CloseLogAction()});
    m_recentEnd = m_file->insertSeparator(m_exit);

    auto* view = new QMenu(tr("V&iew"), this);
    view->addAction(instruments.HoldAction());
    view->addMenu(tr("&Damping"))->addActions(instruments.DampingActions()->actions());
    menuBar()->insertMenu(m_help, view);
}

// Replaces all the recent entries, which stand between the close-log command and the m_recentEnd
// separator.
void CMainFrame::SetRecentLogs(const QStringList& paths)
{
    qDeleteAll(m_recentLogs);
    m_recentLogs.clear();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // The number comes first and serves as the access key, as in "&1 /logs/a.nmea". The path
        // is filled in last, so a percent sign in it is not taken for a place marker.
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), this);
        connect(action, &QAction::triggered, this, [this, path] { emit RecentLogChosen(path); });
        m_file->insertAction(m_recentEnd, action);
        m_recentLogs << action;
    }
}

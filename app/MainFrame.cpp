#include "MainFrame.h"

#include "Maker.h"
#include "ShellCommands.h"

#include <QMenuBar>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    CreateMenu();
}

void CMainFrame::CreateMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* helpFile = help->addAction(tr("&Help and True Wind Discussion"), this,
        [this] { CShellCommands::OnHelpFile(centralWidget()); });
    helpFile->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(
        QString::fromUtf8(kMakerWebMenuText), this, [] { CShellCommands::OnVisitWebSite(); });
    help->addAction(tr("&About Quorvane..."), this, &CMainFrame::AboutRequested);
}

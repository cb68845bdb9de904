#include "MainFrame.h"

#include "Maker.h"
#include "ShellCommands.h"
#include "Strings.h"

#include <QMenuBar>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    CreateMenu();
}

void CMainFrame::CreateMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* helpFile = help->addAction(QString::fromUtf8(kHelpMenuText), this,
        [this] { CShellCommands::OnHelpFile(centralWidget()); });
    helpFile->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(
        QString::fromUtf8(kMakerWebMenuText), this, [] { CShellCommands::OnVisitWebSite(); });
    help->addAction(QStringLiteral("&About Quorvane..."), this, &CMainFrame::AboutRequested);
}

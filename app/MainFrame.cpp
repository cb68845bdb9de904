/*
 * Runs the main window around an instrument presenter: its menus, toolbar, status line and the
 * docks for the log, the wind history and the navigation values. The presenter's signals feed the
 * panels; choices made in panels and menus go back to the presenter or out as the window's own
 * signals. ShowMode ties this together, showing for a mode the bars and docks it needs, then the
 * title and a fitting size. AddInstruments has to come before calls that touch the presenter or
 * the docks, among them SetHistoryMinutes, ShowBoatFile and TypedGeometry.
 */
#include "MainFrame.h"

#include "AppTitle.h"
#include "ConnectDialog.h"
#include "ElidedLabel.h"
#include "InstrumentDisplay.h"
#include "LogPanel.h"
#include "Maker.h"
#include "MessageBox.h"
#include "NavigationPanel.h"
#include "NumberChoice.h"
#include "ShellCommands.h"
#include "WindHistoryPanel.h"

#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// How long a note on a log stays in the status line.
constexpr int kNoteMilliseconds = 10000;

} // namespace

// Makes only what needs no instruments. The Night and history span actions are created here but
// join a menu later, when AddInstruments builds the View menu.
CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , m_instrumentSource(CConnectDialog::DefaultSource())
{
    setWindowTitle(QString::fromUtf8(kAppTitle));
    m_night = new QAction(tr("&Night"), this);
    m_night->setObjectName(QStringLiteral("night"));
    m_night->setCheckable(true);
    m_night->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(m_night, &QAction::toggled, this, [this](bool night) {
        emit ColorModeChosen(night ? SColorScheme::Mode::kNight : SColorScheme::Mode::kDay);
    });
    // The value of an entry is its span in minutes, and 0 stands for no history, which is why a
    // value above 0 is the test for showing the dock.
    CNumberChoice::Entries spans {{0, tr("&Off")}};
    for (const int minutes : CWindHistoryPanel::kMinutes)
        spans.emplace_back(minutes, tr("&%1 Minutes").arg(minutes));
    m_historySpan = new CNumberChoice(spans, this);
    connect(m_historySpan, &CNumberChoice::Chosen, this, &CMainFrame::ShowHistorySpan);
    CreateMenu();
}

int CMainFrame::HistoryMinutes() const
{
    return m_historySpan->Value();
}

void CMainFrame::SetHistoryMinutes(int minutes)
{
    m_historySpan->SetValue(minutes);
    // Shows the value the choice now holds and not the argument, so that menu and panel agree.
    ShowHistorySpan(m_historySpan->Value());
}

void CMainFrame::ShowHistorySpan(int minutes)
{
    m_historyPanel->SetMinutes(minutes);
    // With no presenter yet, the window counts as in typed use.
    const CInstrumentPresenter::Mode mode
        = m_instruments ? m_instruments->GetMode() : CInstrumentPresenter::Mode::kTyped;
    // ShowMode decides on this dock by the same two conditions, so a change to one belongs in the
    // other as well.
    m_historyDock->setVisible(minutes > 0 && mode == CInstrumentPresenter::Mode::kLive);
    FitToContents(mode);
}

void CMainFrame::ShowColorMode(SColorScheme::Mode mode)
{
    // Without the blocker, setChecked() would emit toggled and send the mode shown here out again
    // as a new choice.
    const QSignalBlocker blocker(m_night);
    m_night->setChecked(mode == SColorScheme::Mode::kNight);
}

// The Exit action and the Help menu are kept as anchors: AddInstruments inserts its commands
// before the one and the View menu before the other.
void CMainFrame::CreateMenu()
{
    m_file = menuBar()->addMenu(tr("&File"));
    m_exit = m_file->addAction(tr("E&xit"), this, &QWidget::close);
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    m_help = help->menuAction();
    // The central widget is looked up when the command runs, since the constructor, which calls
    // this, sets none.
    QAction* helpFile = help->addAction(tr("&Help and True Wind Discussion"), this,
        [this] { CShellCommands::OnHelpFile(centralWidget()); });
    helpFile->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QString::fromUtf8(kMakerWebMenuText), this,
        [this] { CShellCommands::OnVisitWebSite(centralWidget()); });
    help->addAction(tr("&About Quorvane..."), this, &CMainFrame::AboutRequested);
}

void CMainFrame::AddInstruments(CInstrumentPresenter& instruments)
{
    // Kept as a plain pointer that later slots use, so the presenter has to live as long as they
    // can be called.
    m_instruments = &instruments;
    QAction* connectCommand = new QAction(tr("&Connect to Instruments..."), this);
    connectCommand->setObjectName(QStringLiteral("connect"));
    connect(connectCommand, &QAction::triggered, this, &CMainFrame::OnConnectCommand);
    QAction* openLog = new QAction(tr("&Open Log..."), this);
    openLog->setObjectName(QStringLiteral("openLog"));
    openLog->setShortcut(QKeySequence::Open);
    connect(openLog, &QAction::triggered, this, &CMainFrame::OnOpenLogCommand);
    QAction* boatFile = new QAction(tr("&Boat File..."), this);
    boatFile->setObjectName(QStringLiteral("boatFile"));
    connect(boatFile, &QAction::triggered, this, &CMainFrame::OnBoatFileCommand);
    QAction* calibrate = new QAction(tr("Calibrate from Lo&gs..."), this);
    calibrate->setObjectName(QStringLiteral("calibrate"));
    connect(calibrate, &QAction::triggered, this, &CMainFrame::OnCalibrateCommand);
    m_forgetBoatFile = new QAction(tr("&Forget Boat File"), this);
    m_forgetBoatFile->setObjectName(QStringLiteral("forgetBoatFile"));
    // There is nothing to forget until ShowBoatFile is given a path.
    m_forgetBoatFile->setEnabled(false);
    connect(m_forgetBoatFile, &QAction::triggered, this, &CMainFrame::BoatFileForgotten);
    // Each group goes in just before Exit, so the order of these calls is the order in the menu:
    // connecting, the boat file and calibration, then logs.
    m_file->insertActions(m_exit, {connectCommand, instruments.DisconnectAction()});
    m_file->insertSeparator(m_exit);
    m_file->insertActions(m_exit, {boatFile, m_forgetBoatFile, calibrate});
    m_file->insertSeparator(m_exit);
    m_file->insertActions(m_exit, {openLog, instruments.CloseLogAction()});
    // SetRecentLogs inserts before this separator, which puts the recent logs right below the
    // command that closes a log.
    m_recentEnd = m_file->insertSeparator(m_exit);

    auto* view = new QMenu(tr("V&iew"), this);
    view->setObjectName(QStringLiteral("view"));
    view->addAction(instruments.HoldAction());
    view->addMenu(tr("&Damping"))->addActions(instruments.DampingChoice()->actions());
    view->addMenu(tr("Wind Histor&y"))->addActions(m_historySpan->actions());
    view->addSeparator();
    view->addAction(m_night);
    menuBar()->insertMenu(m_help, view);

    // The bars and panels have to exist before the connections below and before ShowMode, which
    // use them unchecked.
    CreateInstrumentBars();
    m_instrumentDisplay = new CInstrumentDisplay(instruments, this);
    m_instrumentDisplay->AddTo(*view);
    connect(m_instrumentDisplay, &CInstrumentDisplay::UnitsChanged, m_navigationPanel,
        &CNavigationPanel::SetUnits);
    ConnectInstruments();
    // The signal connected above tells only of later changes, so the present mode is shown by
    // hand.
    ShowMode(instruments.GetMode());
}

void CMainFrame::CreateInstrumentBars()
{
    m_instrumentBar = new QToolBar(tr("Instruments"), this);
    m_instrumentBar->setObjectName(QStringLiteral("instruments"));
    m_instrumentBar->setMovable(false);
    m_instrumentBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_instrumentBar->addAction(m_instruments->HoldAction());
    // A toolbar's buttons take no focus of their own; Hold is reached by Tab as well.
    m_instrumentBar->widgetForAction(m_instruments->HoldAction())->setFocusPolicy(Qt::TabFocus);
    addToolBar(m_instrumentBar);

    m_status = new CElidedLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(tr("Opening the log"));
    // The width follows the font, sixteen times that of an M, and leaves the rest of the bar to
    // the status text.
    m_progress->setMaximumWidth(m_status->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    m_boatFile = new QLabel(this);
    m_boatFile->setAccessibleName(tr("Boat file"));
    m_boatFile->hide();
    QStatusBar* bar = statusBar();
    bar->setAccessibleName(tr("Status"));
    // The stretch gives the status line the spare room. A note from showMessage() covers it for a
    // while, but the permanent widgets beside it stay in view.
    bar->addWidget(m_status, 1);
    bar->addPermanentWidget(m_boatFile);
    bar->addPermanentWidget(m_progress);
    // A note on a log, shown in typed use, leaves with the bar.
    connect(bar, &QStatusBar::messageChanged, this, &CMainFrame::ShowStatusBar);

    // Made without a parent; setWidget() below hands the panel to its dock, which then owns it.
    // The other two panels are handled alike.
    m_logPanel = new CLogPanel;
    m_logDock = new QDockWidget(tr("Log"), this);
    m_logDock->setObjectName(QStringLiteral("log"));
    m_logDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar hides the dock's title.
    m_logDock->setTitleBarWidget(new QWidget(m_logDock));
    m_logDock->setWidget(m_logPanel);
    addDockWidget(Qt::BottomDockWidgetArea, m_logDock);

    m_historyPanel = new CWindHistoryPanel;
    m_historyDock = new QDockWidget(tr("Wind History"), this);
    m_historyDock->setObjectName(QStringLiteral("windHistory"));
    m_historyDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_historyDock->setTitleBarWidget(new QWidget(m_historyDock));
    m_historyDock->setWidget(m_historyPanel);
    addDockWidget(Qt::BottomDockWidgetArea, m_historyDock);

    // Unlike the two docks above, this one keeps its title bar.
    m_navigationPanel = new CNavigationPanel;
    m_navigationDock = new QDockWidget(tr("Navigation"), this);
    m_navigationDock->setObjectName(QStringLiteral("navigation"));
    m_navigationDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_navigationDock->setWidget(m_navigationPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_navigationDock);
}

void CMainFrame::ConnectInstruments()
{
    CInstrumentPresenter* instruments = m_instruments;
    connect(instruments, &CInstrumentPresenter::ModeChanged, this, &CMainFrame::ShowMode);
    // The whole line stays in the tooltip when the window is too narrow for it.
    connect(
        instruments, &CInstrumentPresenter::StatusChanged, m_status, [this](const QString& status) {
            m_status->setText(status);
            m_status->setToolTip(status);
        });
    connect(
        instruments, &CInstrumentPresenter::LogProgress, this, [this](qint64 bytes, qint64 size) {
            // Ends the busy display that ShowMode starts with a range of 0 to 0.
            m_progress->setRange(0, 100);
            // Multiplied before dividing, in 64 bits: 1500 of 6000 bytes give 25, where dividing
            // first would give 0. An empty log counts as read, which also avoids a division by
            // zero.
            m_progress->setValue(size > 0 ? int(bytes * 100 / size) : 100);
        });
    connect(instruments, &CInstrumentPresenter::Failed, this,
        [this](const QString& message) { ShowWarning(this, message); });
    connect(instruments, &CInstrumentPresenter::Noted, this,
        [this](const QString& note) { statusBar()->showMessage(note, kNoteMilliseconds); });

    connect(instruments, &CInstrumentPresenter::NavigationShown, m_navigationPanel,
        &CNavigationPanel::Show);
    connect(instruments, &CInstrumentPresenter::WindHistoryShown, m_historyPanel,
        &CWindHistoryPanel::Show);
    connect(instruments, &CInstrumentPresenter::RowChanged, m_logPanel, &CLogPanel::ShowRow);
    connect(
        instruments, &CInstrumentPresenter::PlayingChanged, m_logPanel, &CLogPanel::ShowPlaying);
    connect(m_logPanel, &CLogPanel::RowChosen, instruments, &CInstrumentPresenter::ChooseRow);
    // The speed is asked of the panel at the click, so playing starts at the one chosen there by
    // then.
    connect(m_logPanel, &CLogPanel::PlayClicked, instruments,
        [this] { m_instruments->Play(m_logPanel->Speed()); });
    connect(m_logPanel, &CLogPanel::PauseClicked, instruments, &CInstrumentPresenter::Pause);
    connect(m_logPanel, &CLogPanel::SpeedChosen, instruments, &CInstrumentPresenter::ChooseSpeed);
}

// The first mode after typed use stores the size of the form alone. Later ones, such as opening a
// log and then showing it, keep that size because it is still valid, and FitToContents restores it
// on the return to typed use.
void CMainFrame::ShowMode(CInstrumentPresenter::Mode mode)
{
    using Mode = CInstrumentPresenter::Mode;
    const bool instruments = mode != Mode::kTyped;
    // Taken before a bar or a dock is shown: a dock shown may grow the window at once.
    if (instruments && !m_typedSize.isValid() && SizedByContents())
        m_typedSize = size();
    m_instrumentBar->setVisible(instruments);
    m_status->setVisible(instruments);
    m_boatFile->setVisible(instruments && !m_boatFilePath.isEmpty());
    ShowStatusBar();
    // Busy until the log tells how far it has been read.
    m_progress->setRange(0, 0);
    m_progress->setVisible(mode == Mode::kOpeningLog);
    // In the other modes the panel is given no log, so it does not hold on to one that has been
    // closed.
    m_logPanel->SetLog(mode == Mode::kLog ? m_instruments->Log() : nullptr);
    m_logPanel->ShowPlaying(false);
    m_logDock->setVisible(mode == Mode::kLog);
    m_historyDock->setVisible(mode == Mode::kLive && m_historySpan->Value() > 0);
    m_navigationDock->setVisible(mode == Mode::kLive || mode == Mode::kLog);
    ShowTitle();
    FitToContents(mode);
}

// A log goes before a live source: for /logs/race.log the title starts with "race.log", and with
// neither open it is the program's title alone.
void CMainFrame::ShowTitle()
{
    const QString log = m_instruments->LogPath();
    const QString shown = log.isEmpty() ? m_instruments->LiveSource() : QFileInfo(log).fileName();
    const QString app = QString::fromUtf8(kAppTitle);
    // One arg() call fills in both parts, so a "%2" in a file name stays as it is.
    setWindowTitle(shown.isEmpty() ? app : QStringLiteral("%1 \u2014 %2").arg(shown, app));
}

// The mode is asked of the presenter, which therefore has to be in its new mode already when it
// emits ModeChanged.
void CMainFrame::ShowStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setVisible(m_instruments->GetMode() != CInstrumentPresenter::Mode::kTyped
        || !bar->currentMessage().isEmpty());
}

// Before it is shown, maximised or full screen, the window has a size that says nothing about its
// contents; such a size is not stored as the typed one, and FitToContents does not enlarge it.
bool CMainFrame::SizedByContents() const
{
    return isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void CMainFrame::FitToContents(CInstrumentPresenter::Mode mode)
{
    // The bars and docks that the mode hid or showed give up or take their room now, not at the
    // next layout.
    layout()->activate();
    if (mode == CInstrumentPresenter::Mode::kTyped) {
        if (m_typedSize.isValid())
            resize(m_typedSize);
        // Cleared so that the next change to instruments stores the size the user has given the
        // form by then. Without a stored size, typed use leaves the window as it is.
        m_typedSize = QSize();
        return;
    }
    if (!SizedByContents())
        return;
    // The frame's decorations count too: all of it stays on the screen.
    const QRect screen = this->screen()->availableGeometry();
    // resize() sets the size inside the frame, so the frame's share is taken off the screen's.
    const QSize decorations = frameGeometry().size() - size();
    // The window grows to its contents but does not shrink to them: 400 x 300 with a hint of 640 x
    // 280 becomes 640 x 300, unless the screen has less room.
    resize(size().expandedTo(sizeHint()).boundedTo(screen.size() - decorations));
    // Pulls an overhanging frame back: 650 wide at x = 800 on a screen 1280 wide, it is moved to x
    // = 630.
    QRect frame = frameGeometry();
    if (frame.bottom() > screen.bottom())
        frame.moveBottom(screen.bottom());
    if (frame.right() > screen.right())
        frame.moveRight(screen.right());
    // The left and top edges are settled last and so win over the other two, which keeps the title
    // bar within reach.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top())));
    // move() places a window by its frame, so the frame's corner is the one to pass.
    move(frame.topLeft());
}

// Lays the window out for typed use first, so that the saved bytes describe the form without the
// instruments' docks. The layout is not put back afterwards, though the presenter's mode has not
// changed.
QByteArray CMainFrame::TypedGeometry()
{
    ShowMode(CInstrumentPresenter::Mode::kTyped);
    return saveGeometry();
}

void CMainFrame::OnConnectCommand()
{
    CConnectDialog dialog(this);
    dialog.SetSource(m_instrumentSource);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString source = dialog.Source();
    // A source is remembered only if Connect returns true; otherwise the dialog next opens with
    // the earlier one.
    if (m_instruments->Connect(source))
        m_instrumentSource = source;
}

// The logs a file dialog offers: in the folder of the log open, if any.
QStringList CMainFrame::ChooseLogs(const QString& title, QFileDialog::FileMode mode)
{
    const QString open = m_instruments->LogPath();
    QFileDialog dialog(this, title, open.isEmpty() ? QString() : QFileInfo(open).absolutePath(),
        tr("NMEA 0183 logs (*.log *.nmea *.txt);;All files (*)"));
    dialog.setFileMode(mode);
    // Cancelling gives an empty list, which the callers take as nothing chosen.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

void CMainFrame::OnOpenLogCommand()
{
    const QStringList paths = ChooseLogs(tr("Open Log"), QFileDialog::ExistingFile);
    if (!paths.isEmpty())
        emit LogChosen(paths.first());
}

void CMainFrame::OnBoatFileCommand()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Boat File"),
        m_boatFilePath.isEmpty() ? QString() : QFileInfo(m_boatFilePath).absolutePath(),
        tr("Boat files (*.toml);;All files (*)"));
    // Only announces the choice. The path and the label change when ShowBoatFile is called, so
    // until then the window goes on showing the file in use.
    if (!path.isEmpty())
        emit BoatFileChosen(path);
}

void CMainFrame::OnCalibrateCommand()
{
    const QStringList paths = ChooseLogs(tr("Calibrate from Logs"), QFileDialog::ExistingFiles);
    if (!paths.isEmpty())
        emit CalibrationChosen(paths);
}

// An empty path means no boat file: it empties and hides the label and disables the command to
// forget it. The path is kept because ShowMode decides by it whether the label returns when the
// mode changes.
void CMainFrame::ShowBoatFile(const QString& path)
{
    m_boatFilePath = path;
    m_boatFile->setText(
        path.isEmpty() ? QString() : tr("Boat: %1").arg(QFileInfo(path).fileName()));
    m_boatFile->setToolTip(QDir::toNativeSeparators(path));
    m_forgetBoatFile->setEnabled(!path.isEmpty());
    m_boatFile->setVisible(
        !path.isEmpty() && m_instruments->GetMode() != CInstrumentPresenter::Mode::kTyped);
}

void CMainFrame::SetRecentLogs(const QStringList& paths)
{
    // Deleting an action also takes it out of the menu, and the list is cleared next so that it
    // holds no dangling pointers.
    qDeleteAll(m_recentLogs);
    m_recentLogs.clear();
    for (int i = 0; i < paths.size(); ++i) {
        // The lambda below keeps its own copy, as the list passed in may be gone when the action
        // is triggered.
        const QString path = paths[i];
        // The number serves as the access key: the first log reads "&1" and its path. A tenth
        // would read "&10" and share the key 1 with the first.
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), this);
        connect(action, &QAction::triggered, this, [this, path] { emit LogChosen(path); });
        // Each goes in before the same separator, so the menu keeps the order of the paths.
        m_file->insertAction(m_recentEnd, action);
        m_recentLogs << action;
    }
}

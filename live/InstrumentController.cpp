/*
 * Switches the main window between typed use, live instruments and an opened log, keeping the
 * form, status line and log panel in step. At most one of m_live and m_log is set, and GetMode
 * derives the mode from them. Connect and OpenLog end the former session, start a new one and
 * store it, and StartMode then shows it. From there the session's Updated signal and a timer call
 * Refresh, which writes the status line and, unless held, hands the reading to the form.
 */
#include "InstrumentController.h"

#include "ConnectDialog.h"
#include "ControlIds.h"
#include "LiveSession.h"
#include "LogPanel.h"
#include "LogSession.h"
#include "MessageBox.h"
#include "QuorvaneView.h"
#include "SteadyClock.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace {

const QString kSourceKey = QStringLiteral("Instruments/Source");
const QString kDampingKey = QStringLiteral("View/Damping");
// A boat's network, as the Connect dialog offers it first.
const QString kDefaultSource = QStringLiteral("udp://0.0.0.0:%1").arg(CConnectDialog::kDefaultPort);
// How often the status line tells the age of the last apparent wind.
constexpr int kStatusMilliseconds = 250;
// How long a note about a log stays in the status line.
constexpr int kNoteMilliseconds = 10000;

// A network source as ParseSource reads it, or nothing with error set.
std::optional<SEndpoint> NetworkSource(const QString& text, std::string& error)
{
    std::optional<SEndpoint> source = ParseSource(text.toStdString(), error);
    // A source that parses but is not on a network is refused here, so callers need to check only
    // for an empty result and find the reason in error either way.
    if (source && !source->IsNetwork()) {
        error = "not udp://[ADDRESS:]PORT or tcp://HOST:PORT: " + text.toStdString();
        source.reset();
    }
    return source;
}

} // namespace

CInstrumentController::CInstrumentController(QMainWindow* frame, CQuorvaneView* view)
    : QObject(frame)
    , m_frame(frame)
    , m_view(view)
    , m_lastSource(kDefaultSource)
{
    // The actions come first, since CreateWidgets puts m_hold on the tool bar; ShowMode comes
    // last, since it touches what both have made.
    CreateActions();
    CreateWidgets();
    connect(m_view, &CQuorvaneView::FormUsed, this, &CInstrumentController::OnFormUsed);
    // These fields can have the focus when the user presses Space for Hold, so eventFilter has to
    // see their events first.
    for (int id : {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE})
        m_view->GetDlgItem(id)->installEventFilter(this);
    ShowMode();
}

bool CInstrumentController::eventFilter(QObject* watched, QEvent* event)
{
    // A focused text field accepts ShortcutOverride for a key it would type, and the shortcut then
    // does not fire. Filtering the event out keeps the field from claiming Space. Hold is enabled
    // only with a session, so in typed use the field gets the key as usual.
    if (event->type() == QEvent::ShortcutOverride && m_hold->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Not taken by the field: the shortcut has it.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

CInstrumentController::~CInstrumentController() = default;

void CInstrumentController::CreateActions()
{
    m_connect = new QAction(tr("&Connect to Instruments..."), this);
    connect(m_connect, &QAction::triggered, this, &CInstrumentController::OnConnectCommand);
    m_disconnect = new QAction(tr("&Disconnect"), this);
    connect(m_disconnect, &QAction::triggered, this, &CInstrumentController::Disconnect);
    m_openLog = new QAction(tr("&Open Log..."), this);
    m_openLog->setShortcut(QKeySequence::Open);
    connect(m_openLog, &QAction::triggered, this, &CInstrumentController::OnOpenLogCommand);
    m_closeLog = new QAction(tr("C&lose Log"), this);
    connect(m_closeLog, &QAction::triggered, this, &CInstrumentController::CloseLog);

    m_hold = new QAction(tr("&Hold"), this);
    m_hold->setCheckable(true);
    m_hold->setShortcut(QKeySequence(Qt::Key_Space));
    m_hold->setToolTip(tr("Hold the shown values (Space)"));
    // Held, the form is the user's; released, it shows the instruments again at once.
    connect(m_hold, &QAction::toggled, this, [this](bool held) {
        // With the flag cleared, releasing Hold draws the reading again even if its version is the
        // one shown before; otherwise the user's changes would stay until the next version.
        if (held)
            m_formShowsReading = false;
        Refresh();
    });

    m_damping = new QActionGroup(this);
    for (const int seconds : kDampings) {
        QAction* action = m_damping->addAction(
            seconds == 0 ? tr("&No Damping") : tr("&%1 Seconds").arg(seconds));
        action->setCheckable(true);
        action->setData(seconds);
        action->setChecked(seconds == m_dampingSeconds);
    }
    // Connected to triggered, which only the user's choice emits. SetDamping can therefore tick
    // the actions itself without being called again.
    connect(m_damping, &QActionGroup::triggered, this,
        [this](QAction* action) { SetDamping(action->data().toInt()); });
}

void CInstrumentController::CreateWidgets()
{
    m_toolBar = new QToolBar(tr("Instruments"), m_frame);
    m_toolBar->setObjectName(QStringLiteral("instruments"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->addAction(m_hold);
    m_frame->addToolBar(m_toolBar);

    m_status = new QLabel(m_frame);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar(m_frame);
    m_progress->setAccessibleName(tr("Opening the log"));
    m_progress->setMaximumWidth(m_status->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    QStatusBar* bar = m_frame->statusBar();
    bar->setAccessibleName(tr("Status"));
    bar->addWidget(m_status, 1);
    bar->addPermanentWidget(m_progress);
    // A note on a log, shown in typed use, leaves with the bar.
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            ShowMode();
    });

    m_panel = new CLogPanel;
    m_dock = new QDockWidget(tr("Log"), m_frame);
    m_dock->setObjectName(QStringLiteral("log"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget stands in for the title bar, which the dock would otherwise draw.
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_dock->setWidget(m_panel);
    m_frame->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    connect(m_panel, &CLogPanel::RowChosen, this, [this](std::size_t row) {
        // Released first, because Refresh leaves the form alone while held and the chosen row
        // would not appear there.
        SetHold(false);
        if (m_log)
            m_log->SetRow(row);
    });
    connect(m_panel, &CLogPanel::PlayClicked, this, [this] {
        SetHold(false);
        if (m_log)
            m_log->Play(m_panel->Speed());
    });
    connect(m_panel, &CLogPanel::PauseClicked, this, [this] {
        if (m_log)
            m_log->Pause();
    });
    connect(m_panel, &CLogPanel::SpeedChosen, this, [this](double speed) {
        // A speed chosen while paused is not lost: PlayClicked asks the panel for it.
        if (m_log && m_log->Playing())
            m_log->Play(speed);
    });

    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(kStatusMilliseconds);
    // Updated alone would not do: when nothing arrives, the age in the status line must still grow
    // and the reading must still turn stale.
    connect(m_statusTimer, &QTimer::timeout, this, &CInstrumentController::Refresh);
}

CInstrumentController::Mode CInstrumentController::GetMode() const
{
    if (m_live)
        return Mode::kLive;
    if (m_log)
        return Mode::kLog;
    return Mode::kTyped;
}

bool CInstrumentController::Held() const
{
    return m_hold->isChecked();
}

void CInstrumentController::SetHold(bool held)
{
    // In typed use there is nothing to hold, so asking for it leaves the action released.
    m_hold->setChecked(held && GetMode() != Mode::kTyped);
}

void CInstrumentController::OnFormUsed()
{
    // Exploring what the instruments gave: it stays until Hold is released.
    if (GetMode() != Mode::kTyped)
        SetHold(true);
}

void CInstrumentController::SetDamping(int seconds)
{
    // A number that is not offered, such as one from the settings, becomes 0, which is no damping.
    // The loop below then ticks the matching action, as the call need not have come from the menu.
    if (std::find(std::begin(kDampings), std::end(kDampings), seconds) == std::end(kDampings))
        seconds = 0;
    m_dampingSeconds = seconds;
    for (QAction* action : m_damping->actions())
        action->setChecked(action->data().toInt() == seconds);
    // Only a running session has to be told; a later one gets m_dampingSeconds when it is
    // constructed.
    if (m_live)
        m_live->SetDamping(seconds);
    if (m_log)
        m_log->SetDamping(seconds);
    Refresh();
}

bool CInstrumentController::Connect(const QString& source)
{
    std::string reason;
    const std::optional<SEndpoint> endpoint = NetworkSource(source, reason);
    // Checked before EndSessions, so a source that cannot be parsed leaves the running session
    // alone.
    if (!endpoint) {
        Warn(tr("Cannot read the instruments from \"%1\":\n%2")
                .arg(source, QString::fromStdString(reason)));
        return false;
    }
    // From here the former session is gone: if the new one does not start, the window is back in
    // typed use.
    EndSessions();
    auto live = std::make_unique<CLiveSession>(*endpoint, m_rules, m_dampingSeconds);
    QString error;
    if (!live->Start(error)) {
        ShowMode();
        Warn(tr("Cannot read the instruments from \"%1\":\n%2").arg(source, error));
        return false;
    }
    // Stored only once started, so GetMode does not report a session that failed to start.
    m_live = std::move(live);
    connect(m_live.get(), &CLiveSession::Updated, this, &CInstrumentController::Refresh);
    StartMode();
    return true;
}

void CInstrumentController::Disconnect()
{
    if (!m_live)
        return;
    EndSessions();
    ShowMode();
}

bool CInstrumentController::OpenLog(const QString& path)
{
    EndSessions();
    auto log = std::make_unique<CLogSession>(path, m_rules, m_dampingSeconds);
    // Connected before Start, so that nothing the session tells is missed. OnLogLoaded and
    // OnLogFailed use m_log, so their signals must not arrive until the session has been stored
    // below.
    connect(log.get(), &CLogSession::Progress, this, [this](qint64 bytes, qint64 size) {
        m_progress->setRange(0, 100);
        m_progress->setValue(size > 0 ? int(bytes * 100 / size) : 100);
    });
    connect(log.get(), &CLogSession::Loaded, this, &CInstrumentController::OnLogLoaded);
    connect(log.get(), &CLogSession::Failed, this, &CInstrumentController::OnLogFailed);
    connect(log.get(), &CLogSession::RowChanged, m_panel, &CLogPanel::ShowRow);
    connect(log.get(), &CLogSession::PlayingChanged, m_panel, &CLogPanel::ShowPlaying);
    connect(log.get(), &CLogSession::Updated, this, &CInstrumentController::Refresh);
    QString error;
    if (!log->Start(error)) {
        ShowMode();
        Warn(tr("Cannot open \"%1\".\n%2").arg(path, error));
        return false;
    }
    m_log = std::move(log);
    // Until the log has been read: a bar that says it is busy.
    m_progress->setRange(0, 0);
    StartMode();
    return true;
}

void CInstrumentController::StartMode()
{
    // Versions belong to a session, so the last one shown may equal one of the new session.
    // Clearing the flag has the first fresh wind drawn regardless.
    m_formShowsReading = false;
    m_hold->setChecked(false);
    ShowMode();
    Refresh();
}

void CInstrumentController::OnLogLoaded()
{
    const std::shared_ptr<const CLogData>& log = m_log->Log();
    if (log->Rows() == 0) {
        // Taken before CloseLog, which destroys the session that knows the path.
        const QString name = QFileInfo(m_log->Path()).fileName();
        CloseLog();
        m_frame->statusBar()->showMessage(
            tr("%1 has no apparent wind with a speed through water: there is nothing to show.")
                .arg(name),
            kNoteMilliseconds);
        // CloseLog ran ShowMode before there was a message and so hid the status bar; this call
        // shows it for the note. When the note runs out, messageChanged calls ShowMode once more
        // and the bar goes.
        ShowMode();
        return;
    }
    m_panel->SetLog(log);
    m_panel->ShowPlaying(false);
    // The log has been read, so this hides the progress bar and brings up the panel just filled.
    ShowMode();
    Refresh();
}

void CInstrumentController::OnLogFailed(const QString& error)
{
    // Copied before CloseLog destroys the session it comes from.
    const QString path = m_log->Path();
    CloseLog();
    Warn(tr("Cannot read \"%1\".\n%2").arg(path, error));
}

void CInstrumentController::CloseLog()
{
    if (!m_log)
        return;
    EndSessions();
    ShowMode();
}

// Drops the sessions but does not update the window's controls for typed use; callers follow with
// ShowMode, directly or through StartMode.
void CInstrumentController::EndSessions()
{
    if (m_view->IsStale())
        m_view->ShowTriangle(m_view->Triangle());
    m_hold->setChecked(false);
    m_live.reset();
    m_log.reset();
    m_panel->SetLog(nullptr);
}

void CInstrumentController::OnConnectCommand()
{
    CConnectDialog dialog(m_frame);
    std::string reason;
    // A remembered source that does not parse leaves the dialog at its own defaults.
    if (const std::optional<SEndpoint> remembered = NetworkSource(m_lastSource, reason))
        dialog.SetSource(*remembered);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString source = QString::fromStdString(dialog.Source().Text());
    // Remembered only when the session has started, so a source that failed is not offered the
    // next time.
    if (Connect(source))
        m_lastSource = source;
}

void CInstrumentController::OnOpenLogCommand()
{
    const QString folder = m_log ? QFileInfo(m_log->Path()).absolutePath() : QString();
    const QString path = QFileDialog::getOpenFileName(
        m_frame, tr("Open Log"), folder, tr("NMEA 0183 logs (*.log *.nmea *.txt);;All files (*)"));
    // The path is only announced here; the log opens when OpenLog is called with it.
    if (!path.isEmpty())
        emit OpenLogRequested(path);
}

void CInstrumentController::Refresh()
{
    const Mode mode = GetMode();
    // Without a session there is no reading, and the form holds what the user typed.
    if (mode == Mode::kTyped)
        return;
    // Must come before the reading: until the log has been read, Log() is null, and StatusText
    // dereferences it.
    if (Loading()) {
        m_status->setText(tr("Opening %1").arg(QFileInfo(m_log->Path()).fileName()));
        return;
    }
    // One time serves both the reading and the status line, so that the age told and the freshness
    // judged agree.
    const double now = SteadySeconds();
    const SInstrumentReading reading = m_live ? m_live->Reading(now) : m_log->Reading(now);
    m_status->setText(StatusText(reading, now));
    // While held, only the form stands still; the status line above goes on telling what arrives.
    if (!Held())
        ShowReading(reading, m_live ? m_live->Version() : m_log->Version());
}

bool CInstrumentController::Loading() const
{
    return m_log && !m_log->Log();
}

void CInstrumentController::ShowReading(const SInstrumentReading& reading, quint64 version)
{
    if (reading.freshness != Freshness::kFresh) {
        // The timer comes back here four times a second, so the view is marked stale only at the
        // change.
        if (!m_view->IsStale())
            m_view->ShowStale();
        return;
    }
    // A fresh wind not yet damped again keeps what is shown.
    if (!reading.wind || (m_formShowsReading && version == m_shownVersion && !m_view->IsStale()))
        return;
    // Reached for a new version, after a stale spell, or when the flag was cleared by Hold or a
    // new session. With version 7 on show, timer calls at version 7 end above, and version 8 is
    // drawn.
    m_view->ShowTriangle(reading.wind->triangle, reading.wind->headingKnown);
    m_shownVersion = version;
    m_formShowsReading = true;
}

QString CInstrumentController::StatusText(const SInstrumentReading& reading, double now) const
{
    QStringList parts;
    // Told first, since the form may then differ from everything that follows in the line.
    if (Held())
        parts << tr("Held");
    if (m_live) {
        parts << m_live->Name();
        parts << tr("%1 sentences a second").arg(m_live->SentencesPerSecond(now), 0, 'f', 0);
        if (const std::optional<double> apparent = m_live->LastApparentWind())
            parts << tr("apparent wind %1 s ago").arg(now - *apparent, 0, 'f', 1);
        if (const QString notice = m_live->Notice(); !notice.isEmpty())
            parts << notice;
    } else {
        const CLogData& log = *m_log->Log();
        parts << QFileInfo(m_log->Path()).fileName();
        parts << tr("%1 true winds from %2 lines").arg(log.Rows()).arg(log.Lines());
    }
    switch (reading.freshness) {
    case Freshness::kFresh:
        break;
    case Freshness::kNoSpeed:
        parts << tr("no speed through water");
        break;
    case Freshness::kNoWind:
        parts << tr("no apparent wind");
        break;
    case Freshness::kNoData:
        parts << tr("no data");
        break;
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

void CInstrumentController::ShowMode()
{
    const Mode mode = GetMode();
    const bool instruments = mode != Mode::kTyped;
    m_disconnect->setEnabled(mode == Mode::kLive);
    m_closeLog->setEnabled(mode == Mode::kLog);
    m_hold->setEnabled(instruments);
    m_toolBar->setVisible(instruments);
    const bool loading = Loading();
    m_progress->setVisible(loading);
    m_status->setVisible(instruments);
    QStatusBar* bar = m_frame->statusBar();
    // In typed use the bar appears only while it has a note to show.
    bar->setVisible(instruments || !bar->currentMessage().isEmpty());
    m_dock->setVisible(mode == Mode::kLog && !loading);
    // The timer runs only while there is a session to tell about.
    if (instruments)
        m_statusTimer->start();
    else
        m_statusTimer->stop();
    // Last, because the frame's size hint depends on which bars and docks have just been shown or
    // hidden.
    FitFrame();
}

void CInstrumentController::FitFrame()
{
    if (!m_frame->isVisible()
        || m_frame->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The frame only grows: 800 by 600 with a hint of 700 by 650 becomes 800 by 650. A size the
    // user has made larger is kept.
    m_frame->resize(m_frame->size().expandedTo(m_frame->sizeHint()));
}

void CInstrumentController::ReadSettings(QSettings& settings)
{
    std::string reason;
    const QString source = settings.value(kSourceKey).toString();
    // A stored source that no longer parses leaves the one already set, which is the default after
    // construction.
    if (NetworkSource(source, reason))
        m_lastSource = source;
    bool number = false;
    // A missing key gives 0, and number tells whether the stored value was a number at all.
    // SetDamping then turns down numbers that are not offered.
    const int seconds = settings.value(kDampingKey, 0).toInt(&number);
    SetDamping(number ? seconds : 0);
}

void CInstrumentController::WriteSettings(QSettings& settings) const
{
    settings.setValue(kSourceKey, m_lastSource);
    settings.setValue(kDampingKey, m_dampingSeconds);
}

void CInstrumentController::Warn(const QString& message) const
{
    ShowWarning(m_frame, message);
}

/*
 * Decides what the form and the other listeners show: the wind typed in, or that of a live source
 * or a log. A new session always follows End(), which returns to the typed mode, and Begin(),
 * which takes ownership in m_session; m_log points to the same object when OpenLog() made it.
 * Refresh() runs on session updates, clock ticks and changes of the hold or the damping. It writes
 * the status line and, unless held, passes the reading to Show(), which uses m_shownVersion to
 * skip a wind already in the form.
 */
#include "InstrumentPresenter.h"

#include "Clock.h"
#include "DampingChoice.h"
#include "LiveSession.h"
#include "LogSession.h"
#include "NetworkSource.h"
#include "QuorvaneView.h"
#include "ReaderText.h"

#include <QAction>

namespace {

// What the status line says is missing, by Freshness, while the data is not fresh.
constexpr const char* kMissing[]
    = {nullptr, QT_TRANSLATE_NOOP("CInstrumentPresenter", "no speed through water"),
        QT_TRANSLATE_NOOP("CInstrumentPresenter", "no apparent wind"),
        QT_TRANSLATE_NOOP("CInstrumentPresenter", "no line used"),
        QT_TRANSLATE_NOOP("CInstrumentPresenter", "no data")};

} // namespace

CInstrumentPresenter::CInstrumentPresenter(CQuorvaneView& view, CClock& clock, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_clock(clock)
{
    // Made first, since FormUsed reaches m_hold through SetHold().
    CreateActions();
    // Using the form holds it, so that the user can explore what the instruments gave.
    connect(&m_view, &CQuorvaneView::FormUsed, this, [this] { SetHold(true); });
}

CInstrumentPresenter::~CInstrumentPresenter() = default;

void CInstrumentPresenter::CreateActions()
{
    m_disconnect = new QAction(tr("&Disconnect"), this);
    m_disconnect->setEnabled(false);
    connect(m_disconnect, &QAction::triggered, this, &CInstrumentPresenter::Disconnect);
    m_closeLog = new QAction(tr("C&lose Log"), this);
    m_closeLog->setEnabled(false);
    connect(m_closeLog, &QAction::triggered, this, &CInstrumentPresenter::CloseLog);

    m_hold = new QAction(tr("&Hold"), this);
    m_hold->setCheckable(true);
    m_hold->setEnabled(false);
    m_hold->setShortcut(QKeySequence(Qt::Key_Space));
    m_hold->setToolTip(tr("Hold the shown values (Space)"));
    // On release m_shownVersion is emptied because Show() skips a version it has shown, and the
    // user may have changed the form since.
    connect(m_hold, &QAction::toggled, this, [this](bool held) {
        // Released, the form shows the instruments again at once; held, a log stops playing, so
        // that its slider stays at the row that the form shows.
        if (held)
            Pause();
        else
            m_shownVersion.reset();
        Refresh();
    });

    m_damping = new CDampingChoice(this);
    connect(m_damping, &CDampingChoice::Chosen, this, &CInstrumentPresenter::SetDamping);
}

// The ticks are connected once: going from kOpeningLog to kLog finds m_ticks still connected and
// leaves it, so that Refresh() does not run twice a tick.
void CInstrumentPresenter::SetMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    const bool instruments = mode != Mode::kTyped;
    m_disconnect->setEnabled(mode == Mode::kLive);
    m_closeLog->setEnabled(mode == Mode::kOpeningLog || mode == Mode::kLog);
    m_hold->setEnabled(instruments);
    // Space is the shortcut of m_hold, which is enabled in just these modes.
    m_view.PassSpaceToShortcuts(instruments);
    // The age in the status line and the staleness of the data change with time alone.
    if (!instruments)
        disconnect(m_ticks);
    else if (!m_ticks)
        m_ticks = connect(&m_clock, &CClock::Ticked, this, &CInstrumentPresenter::Refresh);
    emit ModeChanged(mode);
}

void CInstrumentPresenter::SetHold(bool held)
{
    // In the typed mode a request to hold is dropped, so using the form then holds nothing.
    m_hold->setChecked(held && m_mode != Mode::kTyped);
}

void CInstrumentPresenter::SetDamping(int seconds)
{
    m_damping->SetSeconds(seconds);
    // Without a session there is nothing to tell: Connect() and OpenLog() give Damping() to the
    // session they make.
    if (m_session)
        m_session->SetDamping(Damping());
    Refresh();
}

// A session gets the rules when it is made, so new rules mean opening the log or connecting again.
void CInstrumentPresenter::SetReadingRules(const SReadingRules& rules)
{
    m_rules = rules;
    // The copy outlives the log, which OpenLog() ends before it uses the path.
    if (m_log)
        OpenLog(QString(m_log->Path()));
    else if (m_mode == Mode::kLive)
        Connect(QString(m_liveSource));
}

// A source that cannot be parsed leaves the current session running; one that parses but cannot
// start leaves the typed mode, as the old session has ended by then.
bool CInstrumentPresenter::Connect(const QString& source)
{
    const auto fail = [&](const QString& why) {
        emit Failed(tr("Cannot read the instruments from \"%1\":\n%2").arg(source, why));
        return false;
    };
    std::string reason;
    const std::optional<SEndpoint> endpoint = ParseNetworkSource(source, reason);
    if (!endpoint)
        return fail(CReaderText::Translated(reason));
    // The current session ends first: it may hold the port that the new one listens on.
    End();
    auto live = std::make_unique<CLiveSession>(*endpoint, m_rules, Damping(), m_clock);
    QString error;
    if (!live->Start(error))
        return fail(error);
    // Stored before Begin(), whose ModeChanged may lead a listener to ask for LiveSource().
    m_liveSource = live->Name();
    Begin(std::move(live), Mode::kLive);
    return true;
}

void CInstrumentPresenter::Disconnect()
{
    if (m_mode == Mode::kLive)
        End();
}

// True means that reading has begun, not that the log is shown. The mode stays kOpeningLog until
// Loaded, and LogRead tells how it ended; a log that fails to start gives Failed alone.
bool CInstrumentPresenter::OpenLog(const QString& path)
{
    End();
    auto log = std::make_unique<CLogSession>(path, m_rules, Damping(), m_clock);
    QString error;
    if (!log->Start(error)) {
        emit Failed(tr("Cannot open \"%1\".\n%2").arg(path, error));
        return false;
    }
    // The path is captured by value, since these slots run after this call has returned.
    connect(log.get(), &CLogSession::Loaded, this, [this, path] {
        SetMode(Mode::kLog);
        Refresh();
        emit LogRead(path, true);
    });
    // These end the session from within its own signals: it does nothing after emitting them.
    connect(log.get(), &CLogSession::Failed, this, [this, path](const QString& message) {
        // Ended before the signals go out, so that listeners already find the typed mode and no
        // log.
        End();
        emit Failed(message);
        emit LogRead(path, false);
    });
    connect(log.get(), &CLogSession::NothingToShow, this, [this, path](const QString& note) {
        End();
        emit Noted(note);
        emit LogRead(path, false);
    });
    connect(log.get(), &CLogSession::Progress, this, &CInstrumentPresenter::LogProgress);
    connect(log.get(), &CLogSession::RowChanged, this, &CInstrumentPresenter::RowChanged);
    connect(log.get(), &CLogSession::PlayingChanged, this, &CInstrumentPresenter::PlayingChanged);
    // Set after End(), which clears it, and before Begin(), so that listeners to ModeChanged can
    // ask for LogPath(). Moving the unique_ptr leaves the object where it is, so the pointer stays
    // good.
    m_log = log.get();
    Begin(std::move(log), Mode::kOpeningLog);
    return true;
}

void CInstrumentPresenter::CloseLog()
{
    if (m_log)
        End();
}

// Takes over a session made by the caller. m_log stays null, so choosing a row, playing and
// pausing do nothing for it.
void CInstrumentPresenter::Start(std::unique_ptr<CInstrumentSession> session, Mode mode)
{
    End();
    Begin(std::move(session), mode);
}

void CInstrumentPresenter::Begin(std::unique_ptr<CInstrumentSession> session, Mode mode)
{
    m_session = std::move(session);
    connect(m_session.get(), &CInstrumentSession::Updated, this, &CInstrumentPresenter::Refresh);
    SetMode(mode);
    Refresh();
}

// Works without a session too, so callers need not ask first.
void CInstrumentPresenter::End()
{
    // The session goes first: unchecking the hold runs Refresh(), which then finds no session and
    // returns.
    m_session.reset();
    m_log = nullptr;
    m_hold->setChecked(false);
    m_shownVersion.reset();
    // The form keeps its last triangle for the typed mode; a stale one is shown anew from the
    // view's own values.
    if (m_view.IsStale())
        m_view.ShowTriangle(m_view.Triangle());
    m_view.SetDirectionReference(DirectionReference::kCompass);
    emit InstrumentsShown(std::nullopt);
    SetStatus({});
    SetMode(Mode::kTyped);
}

std::shared_ptr<const CLogData> CInstrumentPresenter::Log() const
{
    return m_log ? m_log->Log() : nullptr;
}

QString CInstrumentPresenter::LogPath() const
{
    return m_log ? m_log->Path() : QString();
}

QString CInstrumentPresenter::LiveSource() const
{
    // m_liveSource keeps its text after the session ends, so the mode decides whether it still
    // holds.
    return m_mode == Mode::kLive ? m_liveSource : QString();
}

void CInstrumentPresenter::ChooseRow(std::size_t row)
{
    // Released first, since a held form would not follow the chosen row.
    SetHold(false);
    if (m_log)
        m_log->SetRow(row);
}

void CInstrumentPresenter::Play(double speed)
{
    SetHold(false);
    if (m_log)
        m_log->Play(speed);
}

void CInstrumentPresenter::Pause()
{
    if (m_log)
        m_log->Pause();
}

void CInstrumentPresenter::ChooseSpeed(double speed)
{
    // Changes the pace of a log that is playing; a paused one is not set going.
    if (m_log && m_log->Playing())
        m_log->Play(speed);
}

void CInstrumentPresenter::Refresh()
{
    if (!m_session)
        return;
    // One time serves the status, the reading and the history, so that they agree with each other.
    const double now = m_clock.Now();
    QStringList parts = m_session->StatusParts(now);
    const SInstrumentReading reading = m_session->Reading(now);
    if (Held())
        parts.prepend(tr("Held"));
    // The first entry of kMissing is null and stands for fresh data, so this test must guard the
    // lookup. A new Freshness value needs its text at the same index.
    if (reading.freshness != Freshness::kFresh)
        parts << tr(kMissing[static_cast<int>(reading.freshness)]);
    SetStatus(parts);
    // Holding stops just the form and the instruments; the status line and the wind history go on.
    if (!Held())
        Show(reading);
    if (const CLiveWindHistory* history = m_session->WindHistory())
        emit WindHistoryShown(*history, now);
}

void CInstrumentPresenter::Show(const SInstrumentReading& reading)
{
    if (reading.freshness != Freshness::kFresh) {
        // Refresh() comes with each tick, so the stale signals go out at the change and not again
        // while the view stays stale.
        if (!m_view.IsStale()) {
            m_view.ShowStale();
            emit NavigationShown(UnknownNavigation(Missing::kNotFresh));
            emit InstrumentsStale();
        }
        return;
    }
    // The form shows this wind already, unless it has gone stale since.
    const quint64 version = m_session->Version();
    // With version 7 shown, a tick that still finds 7 returns here; if the view went stale in
    // between, 7 is shown again. A fresh reading without a wind leaves the form as it is.
    if (!reading.wind || (m_shownVersion == version && !m_view.IsStale()))
        return;
    const SShownWind& wind = *reading.wind;
    m_view.ShowTriangle(wind.triangle, wind.headingKnown, wind.fields);
    // The reference is the compass while the heading is unknown, whatever headingTrue says.
    const DirectionReference reference = !wind.headingKnown ? DirectionReference::kCompass
        : wind.headingTrue                                  ? DirectionReference::kTrue
                                                            : DirectionReference::kMagnetic;
    m_view.SetDirectionReference(reference);
    emit NavigationShown(wind.navigation);
    emit InstrumentsShown(
        SInstrumentValues {ShownFields(wind), wind.headingKnown, reference, wind.navigation});
    m_shownVersion = version;
}

void CInstrumentPresenter::SetStatus(const QStringList& parts)
{
    // For example, "Held" and "no data" become "Held · no data", and an empty list clears the
    // line.
    const QString status = parts.join(QStringLiteral(" \u00B7 "));
    // Ticks often give the same text, which is not announced again.
    if (status == m_status)
        return;
    m_status = status;
    emit StatusChanged(m_status);
}

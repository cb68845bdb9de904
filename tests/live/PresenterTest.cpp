// The presenter between a session and the real form, with a session the test drives and a clock
// it steps: Hold, stale data, versions, damping and the end of a session, without a socket and
// without waiting.
#include "FieldTyping.h"
#include "SteppedClock.h"
#include "TestMain.h"

#include "ColorScheme.h"
#include "ControlIds.h"
#include "InstrumentDisplay.h"
#include "InstrumentPresenter.h"
#include "InstrumentSession.h"
#include "InstrumentView.h"
#include "QuorvaneView.h"
#include "SteadyClock.h"
#include "VectorDiagram.h"
#include "WindRose.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kMaxAge = 5;

// A session that gives what the test tells it to: fresh for kMaxAge after each wind, as the live
// one is.
class CFakeSession : public CInstrumentSession
{
public:
    explicit CFakeSession(const CClock& clock)
        : m_clock(clock)
    { }

    // A new wind at the clock's time.
    void Give(int angle)
    {
        ChangeWind(angle);
        ++version;
        m_lastWind = m_clock.Now();
        emit Updated();
    }
    // Another wind under the same version, which a presenter need not show.
    void ChangeWind(int angle) { wind = SolveShownWind({double(angle), 10, 5, 90.0, {}}); }
    // Fresh again without a new wind, as a log is once paused in a gap.
    void Renew()
    {
        m_lastWind = m_clock.Now();
        emit Updated();
    }

    SInstrumentReading Reading(double now) override
    {
        const bool fresh = m_lastWind && now - *m_lastWind <= kMaxAge;
        return {wind, fresh ? Freshness::kFresh : Freshness::kNoData};
    }
    quint64 Version() const override { return version; }
    void SetDamping(double seconds) override { damping = seconds; }
    QStringList StatusParts(double) override { return {QStringLiteral("fake")}; }

    std::optional<SShownWind> wind;
    quint64 version = 0;
    double damping = -1;

private:
    const CClock& m_clock;
    std::optional<double> m_lastWind;
};

} // namespace

class PresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsEachVersionOnce();
    void holdFreezesTheForm();
    void spaceInAnInputHoldsOnlyWhileInstrumentsDrive();
    void staleAfterTheMaxAge();
    void heldFormDoesNotGoStale();
    void staleShowsNothingAsCurrent();
    void dampingReachesTheSession_data();
    void dampingReachesTheSession();
    void endingLeavesTheFormAsComputed();
    void instrumentViewFollowsTheSession();
    void steadyClockTicksWhileListenedTo();

private:
    QLineEdit* Field(int id) const { return qobject_cast<QLineEdit*>(m_view->GetDlgItem(id)); }
    QString Angle() const { return Field(IDC_APP_ANGLE)->text(); }
    CVectorDiagram* Diagram() const
    {
        return static_cast<CVectorDiagram*>(m_view->GetDlgItem(IDC_DIAGRAM_BOX));
    }
    bool Greyed() const { return Diagram()->IsGreyed(); }
    // Starts the fake session live, with a first wind of 45 degrees.
    void StartLive();

    CSteppedClock m_clock;
    std::unique_ptr<CQuorvaneView> m_view;
    std::unique_ptr<CInstrumentPresenter> m_presenter;
    CFakeSession* m_session = nullptr;
};

void PresenterTest::init()
{
    m_view = std::make_unique<CQuorvaneView>(m_clock);
    m_view->OnInitialUpdate();
    m_presenter = std::make_unique<CInstrumentPresenter>(*m_view, m_clock);
    // Where Space reaches the Hold action, as in the main window.
    m_view->addAction(m_presenter->HoldAction());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

void PresenterTest::cleanup()
{
    m_presenter.reset();
    m_view.reset();
    m_session = nullptr;
}

void PresenterTest::StartLive()
{
    auto session = std::make_unique<CFakeSession>(m_clock);
    m_session = session.get();
    m_presenter->Start(std::move(session), CInstrumentPresenter::Mode::kLive);
    m_session->Give(45);
    QCOMPARE(Angle(), QStringLiteral(" 45"));
}

void PresenterTest::showsEachVersionOnce()
{
    QSignalSpy modes(m_presenter.get(), &CInstrumentPresenter::ModeChanged);
    auto session = std::make_unique<CFakeSession>(m_clock);
    m_session = session.get();
    m_presenter->Start(std::move(session), CInstrumentPresenter::Mode::kLive);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.first().first().value<CInstrumentPresenter::Mode>(),
        CInstrumentPresenter::Mode::kLive);
    QVERIFY(m_presenter->HoldAction()->isEnabled());
    QVERIFY(m_presenter->DisconnectAction()->isEnabled());
    QVERIFY(!m_presenter->CloseLogAction()->isEnabled());
    // Nothing yet.
    QVERIFY(m_view->IsStale());
    QCOMPARE(m_presenter->Status(), QStringLiteral("fake \u00B7 no data"));

    m_session->Give(45);
    QCOMPARE(Angle(), QStringLiteral(" 45"));
    QVERIFY(!m_view->IsStale());
    QCOMPARE(m_presenter->Status(), QStringLiteral("fake"));
    // The same version is not shown again, whatever the session gives under it.
    m_session->ChangeWind(60);
    emit m_session->Updated();
    m_clock.Step(1);
    QCOMPARE(Angle(), QStringLiteral(" 45"));
    m_session->Give(60);
    QCOMPARE(Angle(), QStringLiteral(" 60"));

    // Gone stale and fresh again under the same version, the form shows it again.
    m_clock.Step(kMaxAge + 1);
    QVERIFY(m_view->IsStale());
    m_session->Renew();
    QVERIFY(!m_view->IsStale());
    QVERIFY(!Greyed());
    QCOMPARE(Angle(), QStringLiteral(" 60"));
    QVERIFY(Field(IDC_TRUE_SPEED)->text() != "---");
}

void PresenterTest::holdFreezesTheForm()
{
    StartLive();
    QSignalSpy statuses(m_presenter.get(), &CInstrumentPresenter::StatusChanged);
    m_presenter->HoldAction()->trigger();
    QVERIFY(m_presenter->Held());
    QCOMPARE(m_presenter->Status(), QStringLiteral("Held \u00B7 fake"));
    QCOMPARE(statuses.count(), 1);
    m_session->Give(90);
    m_clock.Step(1);
    QCOMPARE(Angle(), QStringLiteral(" 45"));
    // Told only when it changes.
    QCOMPARE(statuses.count(), 1);

    // Released, the form shows the instruments again at once.
    m_presenter->HoldAction()->trigger();
    QCOMPARE(Angle(), QStringLiteral(" 90"));

    // Typing into the form holds by itself, and what was typed stays.
    RetypeField(Field(IDC_APP_ANGLE), "30");
    QVERIFY(m_presenter->Held());
    m_session->Give(120);
    QCOMPARE(Angle(), QStringLiteral("30"));
}

void PresenterTest::spaceInAnInputHoldsOnlyWhileInstrumentsDrive()
{
    // Typed use: a blank is refused by the input, and nothing holds.
    QLineEdit* field = Field(IDC_VESSEL_SPEED);
    const QString typed = field->text();
    QTest::keyClick(field, Qt::Key_Space);
    QCOMPARE(field->text(), typed);
    QVERIFY(!m_presenter->Held());

    StartLive();
    const QString live = field->text();
    QVERIFY(live != typed);
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(m_presenter->Held());
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(!m_presenter->Held());
    QCOMPARE(field->text(), live);

    m_presenter->Disconnect();
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(!m_presenter->Held());
    QCOMPARE(field->text(), live);
}

void PresenterTest::staleAfterTheMaxAge()
{
    StartLive();
    m_clock.Step(kMaxAge - 0.1);
    QVERIFY(!m_view->IsStale());
    m_clock.Step(0.2);
    QVERIFY(m_view->IsStale());
    QVERIFY(Greyed());
    QCOMPARE(m_presenter->Status(), QStringLiteral("fake \u00B7 no data"));
    for (int id : {IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR})
        QCOMPARE(Field(id)->text(), QStringLiteral("---"));
    // The inputs keep the last values, until the next wind.
    QCOMPARE(Angle(), QStringLiteral(" 45"));
    m_session->Give(50);
    QVERIFY(!m_view->IsStale());
    QCOMPARE(Angle(), QStringLiteral(" 50"));
}

void PresenterTest::instrumentViewFollowsTheSession()
{
    auto* display = new CInstrumentDisplay(*m_presenter, m_view.get());
    const CInstrumentView& view = *display->View();
    const auto shown = [&view](CInstrumentView::Value value) {
        return view.Number(value) + ' ' + view.Unit(value);
    };
    StartLive();
    // 10 knots at 45 degrees to starboard on a boat at 5 knots heading 090 true: the true wind is
    // 7.07 knots abeam and 2.07 ahead, 7.37 knots at 73.7 degrees, from 163.7; the VMG 1.41.
    QCOMPARE(shown(CInstrumentView::kApparentAngle), QStringLiteral("45 ° stbd"));
    QCOMPARE(shown(CInstrumentView::kApparentSpeed), QStringLiteral("10.0 kn"));
    QCOMPARE(shown(CInstrumentView::kBoatSpeed), QStringLiteral("5.0 kn"));
    QCOMPARE(shown(CInstrumentView::kTrueSpeed), QStringLiteral("7.4 kn"));
    QCOMPARE(shown(CInstrumentView::kTrueAngle), QStringLiteral("74 ° stbd"));
    QCOMPARE(shown(CInstrumentView::kTrueDirection), QStringLiteral("164 ° T"));
    QCOMPARE(shown(CInstrumentView::kVmg), QStringLiteral("1.4 kn"));
    // No GPS: the ground wind is unknown, and screen readers hear why.
    QCOMPARE(shown(CInstrumentView::kGroundSpeed), QStringLiteral("--- "));
    const auto description = [&view](const QString& name) {
        for (const QWidget* tile : view.findChildren<QWidget*>())
            if (tile->accessibleName() == name)
                return tile->accessibleDescription();
        return QStringLiteral("no %1").arg(name);
    };
    QCOMPARE(description("Ground wind speed"), QStringLiteral("Unknown: No GPS"));
    QCOMPARE(description("True wind speed"), QStringLiteral("7.4 knots"));
    QCOMPARE(description("True wind direction"), QStringLiteral("164 degrees true"));

    display->SetWindUnit(SpeedUnit::kMetresPerSecond);
    display->SetBoatUnit(SpeedUnit::kKilometresPerHour);
    QCOMPARE(shown(CInstrumentView::kTrueSpeed), QStringLiteral("3.8 m/s"));
    QCOMPARE(shown(CInstrumentView::kBoatSpeed), QStringLiteral("9.3 km/h"));
    QCOMPARE(shown(CInstrumentView::kVmg), QStringLiteral("2.6 km/h"));
    QCOMPARE(description("Apparent wind speed"), QStringLiteral("5.1 metres per second"));
    display->SetWindUnit(SpeedUnit::kBeaufort);
    QCOMPARE(shown(CInstrumentView::kTrueSpeed), QStringLiteral("3 Bft"));
    // The boat's speed in Beaufort is not offered.
    display->SetBoatUnit(SpeedUnit::kBeaufort);
    QCOMPARE(display->BoatUnit(), SpeedUnit::kKilometresPerHour);

    // North up, the bow points along the heading; head up, it points up.
    QCOMPARE(view.Rose().BowTurn(), 0.0);
    display->SetRoseNorthUp(true);
    QCOMPARE(view.Rose().BowTurn(), 90.0);

    // Stale, the values stay, marked.
    m_clock.Step(kMaxAge + 0.1);
    QVERIFY(view.IsStale());
    QCOMPARE(shown(CInstrumentView::kTrueSpeed), QStringLiteral("3 Bft"));
    QVERIFY(view.Rose().accessibleDescription().endsWith("Stale"));
    m_session->Give(50);
    QVERIFY(!view.IsStale());
    QVERIFY(!view.Rose().accessibleDescription().endsWith("Stale"));

    // A wind without a heading turns the rose head up and leaves the direction unknown.
    m_session->wind = SolveShownWind({45, 10, 5, {}, {}});
    ++m_session->version;
    m_session->Renew();
    QCOMPARE(view.Number(CInstrumentView::kTrueDirection), QStringLiteral("---"));
    QCOMPARE(description("True wind direction"), QStringLiteral("Unknown: No heading"));
    QCOMPARE(view.Rose().BowTurn(), 0.0);

    // A calm, whose true wind has no angle.
    SInstrumentValues calm;
    calm.fields.trueAngle = std::numeric_limits<double>::quiet_NaN();
    display->View()->Show(calm);
    QCOMPARE(view.Number(CInstrumentView::kTrueAngle), QStringLiteral("---"));
    QCOMPARE(description("True wind angle"), QStringLiteral("Unknown: Calm"));
    QVERIFY(!view.Rose().accessibleDescription().contains("True wind"));

    m_presenter->Disconnect();
    QVERIFY(!view.IsStale());
    for (int value = 0; value < CInstrumentView::kValueCount; ++value)
        QCOMPARE(view.Number(CInstrumentView::Value(value)), QStringLiteral("---"));
}

void PresenterTest::heldFormDoesNotGoStale()
{
    StartLive();
    m_presenter->SetHold(true);
    m_clock.Step(kMaxAge + 1);
    QVERIFY(!m_view->IsStale());
    QCOMPARE(m_presenter->Status(), QStringLiteral("Held \u00B7 fake \u00B7 no data"));
    m_presenter->SetHold(false);
    QVERIFY(m_view->IsStale());
}

void PresenterTest::staleShowsNothingAsCurrent()
{
    constexpr int kInputs[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE};
    StartLive();
    QHash<int, QColor> fresh;
    for (int id : kInputs)
        fresh[id] = Field(id)->palette().color(QPalette::Text);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Diagram());
    const QString trueWind = QStringLiteral("True wind %1 knots")
                                 .arg(m_session->wind->triangle.m_trueSpeed, 0, 'f', 1);
    QVERIFY2(box->text(QAccessible::Description).contains(trueWind),
        qPrintable(box->text(QAccessible::Description)));

    // Greyed, a box shows nothing of its true wind: neither its speed nor its angle changes it.
    // The angles straddle a whole degree, so that only their labels differ.
    const CWindTriangle wind = m_session->wind->triangle;
    const double angle = std::floor(wind.m_trueAngle);
    m_clock.Step(kMaxAge + 1);
    QList<QImage> greyed;
    for (const auto& [knots, degrees] :
        {std::pair {wind.m_trueSpeed, angle + 0.49}, std::pair {wind.m_trueSpeed + 5, angle + 0.49},
            std::pair {wind.m_trueSpeed, angle + 0.51}}) {
        m_session->wind->triangle.m_trueSpeed = knots;
        m_session->wind->triangle.m_trueAngle = degrees;
        m_session->Renew();
        QVERIFY(!m_view->IsStale());
        QCOMPARE(m_view->Triangle().m_trueSpeed, knots);
        QCOMPARE(m_view->Triangle().m_trueAngle, degrees);
        m_clock.Step(kMaxAge + 1);
        QVERIFY(Greyed());
        greyed << Diagram()->grab().toImage();
    }
    QCOMPARE(greyed[1], greyed[0]);
    QCOMPARE(greyed[2], greyed[0]);
    QVERIFY2(
        !box->text(QAccessible::Description)
            .contains(QStringLiteral("True wind ") + QString::number(wind.m_trueSpeed, 'f', 1)),
        qPrintable(box->text(QAccessible::Description)));
    QVERIFY2(box->text(QAccessible::Description).endsWith(QStringLiteral("True wind not known.")),
        qPrintable(box->text(QAccessible::Description)));

    // Its inputs, old, turn to the shade of disabled text; the next wind brings back their
    // colours.
    for (int id : kInputs) {
        const QColor shown = Field(id)->palette().color(QPalette::Text);
        QVERIFY2(shown != fresh[id], qPrintable(Field(id)->accessibleName()));
        QCOMPARE(shown, QColor(SColorScheme::Of(SColorScheme::Mode::kDay).disabledText));
    }
    // The night's colours, chosen while the inputs are old, keep them marked.
    for (const SColorScheme::Mode mode : {SColorScheme::Mode::kNight, SColorScheme::Mode::kDay}) {
        QApplication::setPalette(SColorScheme::Of(mode).ApplicationPalette());
        for (int id : kInputs)
            QTRY_COMPARE(Field(id)->palette().color(QPalette::Text),
                QColor(SColorScheme::Of(mode).disabledText));
    }
    m_session->Give(50);
    for (int id : kInputs)
        QCOMPARE(Field(id)->palette().color(QPalette::Text), fresh[id]);
    QVERIFY(box->text(QAccessible::Description).contains(QStringLiteral("True wind ")));
    QVERIFY(!box->text(QAccessible::Description).contains(QStringLiteral("not known")));

    // Typed into, an input is the user's own again.
    m_clock.Step(kMaxAge + 1);
    QVERIFY(m_view->IsStale());
    RetypeField(Field(IDC_APP_ANGLE), "30");
    for (int id : kInputs)
        QCOMPARE(Field(id)->palette().color(QPalette::Text), fresh[id]);
}

void PresenterTest::dampingReachesTheSession_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("damping");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("5 s") << 5 << 5;
    QTest::newRow("10 s") << 10 << 10;
    QTest::newRow("no such choice") << 7 << 0;
    QTest::newRow("negative") << -2 << 0;
}

void PresenterTest::dampingReachesTheSession()
{
    QFETCH(int, chosen);
    QFETCH(int, damping);
    StartLive();
    m_presenter->SetDamping(chosen);
    QCOMPARE(m_presenter->Damping(), damping);
    QCOMPARE(m_session->damping, double(damping));
    const QList<QAction*> actions = m_presenter->DampingChoice()->actions();
    for (QAction* action : actions)
        QCOMPARE(action->isChecked(), action->data().toInt() == damping);

    // And from the menu.
    QAction* twoSeconds = *std::find_if(actions.begin(), actions.end(),
        [](QAction* action) { return action->data().toInt() == 2; });
    twoSeconds->trigger();
    QCOMPARE(m_presenter->Damping(), 2);
    QCOMPARE(m_session->damping, 2.0);
}

void PresenterTest::endingLeavesTheFormAsComputed()
{
    // Stale, and held.
    StartLive();
    m_clock.Step(kMaxAge + 1);
    QVERIFY(m_view->IsStale());
    m_presenter->SetHold(true);
    QSignalSpy modes(m_presenter.get(), &CInstrumentPresenter::ModeChanged);

    m_presenter->Disconnect();
    QCOMPARE(modes.count(), 1);
    QCOMPARE(m_presenter->GetMode(), CInstrumentPresenter::Mode::kTyped);
    QVERIFY(!m_presenter->Held());
    QVERIFY(!m_presenter->HoldAction()->isEnabled());
    QVERIFY(!m_presenter->DisconnectAction()->isEnabled());
    QVERIFY(m_presenter->Status().isEmpty());
    // The last wind stays on the form as a computed triangle, with its true wind.
    QVERIFY(!m_view->IsStale());
    QVERIFY(!Greyed());
    QCOMPARE(Angle(), QStringLiteral(" 45"));
    QVERIFY(Field(IDC_TRUE_SPEED)->text() != "---");
    // Nothing drives it any more: typing holds nothing.
    RetypeField(Field(IDC_APP_ANGLE), "30");
    QVERIFY(!m_presenter->Held());
}

void PresenterTest::steadyClockTicksWhileListenedTo()
{
    CSteadyClock clock;
    QSignalSpy ticks(&clock, &CClock::Ticked);
    const double before = clock.Now();
    QVERIFY(ticks.wait(10 * CSteadyClock::kTickMilliseconds));
    QVERIFY(clock.Now() > before);
}

QUORVANE_TEST_MAIN(PresenterTest)
#include "PresenterTest.moc"

// quorvane-nmea's true wind against the window's: the same entries typed into the form and
// given to SolveTrueWind must give the same bits and the same texts.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include "FieldText.h"

#include "SentenceDecoding.h"
#include "TrueWind.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// Equal, or both not a number.
bool SameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// As typed into the window: the angle off the bow and its side, the speeds and the heading;
// recorded is the angle field of the log line, 0 to 360 clockwise, when the case comes from one.
struct SCase
{
    const char* name;
    const char* angle;
    bool port;
    const char* apparent;
    const char* vessel;
    const char* heading;
    const char* recorded;
};

constexpr SCase kCases[] = {
    // irene: VWR 065 L with VHW 03.5 and HDG 249; MWV 291 R with VHW 03.6 and HDG 250.
    {"irene VWR 065 L", "065", true, "05.4", "03.5", "249", ""},
    {"irene MWV 291 R", "69", true, "05.1", "03.6", "250", "291"},
    // merrimac, at the dock: MWV 297.6 R, 305.9 R with VHW 0.0 and HDT 182.4 or HDG 181.7 0.6 E.
    {"merrimac MWV 297.6 R", "62.4", true, "5.6", "0.0", "182.4", "297.6"},
    {"merrimac MWV 305.9 R", "54.1", true, "3.7", "0.0", "182.3", "305.9"},
    // plaka: MWV 338 R, 346 R with VHW 06.11, 06.08 and no heading.
    {"plaka MWV 338 R", "22", true, "13.41", "06.11", "0", "338"},
    {"plaka MWV 346 R", "14", true, "13.80", "06.08", "0", "346"},
    // The same winds on the other side.
    {"starboard 65", "65", false, "5.4", "3.5", "249", ""},
    {"starboard 62.4", "62.4", false, "5.6", "2.5", "182.4", ""},
    {"starboard 22.7", "22.7", false, "13.41", "6.11", "17.3", ""},
    // Dead ahead on either side, with the boat slower and faster than the wind.
    {"0 starboard", "0", false, "10", "5", "0", ""},
    {"0 port", "0", true, "10", "5", "90", ""},
    {"0 port, boat faster", "0", true, "5", "10", "360", ""},
    // Dead astern is 180 clockwise, which SolveTrueWind takes for starboard.
    {"180 starboard", "180", false, "10", "5", "45", ""},
    {"180 at every upper bound", "180", false, "60", "40", "360", ""},
    // Just off the bow and just short of astern on the port side: 360 - angle is inexact.
    {"0.1 port", "0.1", true, "12.3", "4.5", "0.7", ""},
    {"179.9 port", "179.9", true, "12.3", "4.5", "359.9", ""},
    // Speeds at the window's limits.
    {"60 and 40 port", "90", true, "60", "40", "0", ""},
    {"60 and 40 starboard", "135", false, "60", "40", "360", ""},
    {"60 with the boat at rest", "33.3", true, "60", "0", "270", ""},
    // No wind, no boat speed, neither: a calm has no angle.
    {"no apparent wind", "49", false, "0", "7.5", "123", ""},
    {"no boat speed", "49", true, "12", "0", "123", ""},
    {"calm", "49", false, "0", "0", "0", ""},
};

QString Bits(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

class NmeaAgreementTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameTrueWind_data();
    void sameTrueWind();

private:
    void Retype(int id, const QString& text);
    // Compares the window's result with wind; what computed it is named in failures.
    void CompareWith(const STrueWind& wind, const QString& from);

    CTestWindow m_window;
};

void NmeaAgreementTest::init()
{
    m_window.Start();
}

void NmeaAgreementTest::cleanup()
{
    m_window.Stop();
}

void NmeaAgreementTest::Retype(int id, const QString& text)
{
    RetypeField(m_window.Field(id), text);
}

void NmeaAgreementTest::sameTrueWind_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("port");
    QTest::addColumn<QString>("apparent");
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("recorded");
    for (const SCase& c : kCases)
        QTest::newRow(c.name) << QString(c.angle) << c.port << QString(c.apparent)
                              << QString(c.vessel) << QString(c.heading) << QString(c.recorded);
}

void NmeaAgreementTest::sameTrueWind()
{
    QFETCH(QString, angle);
    QFETCH(bool, port);
    QFETCH(QString, apparent);
    QFETCH(QString, vessel);
    QFETCH(QString, heading);
    QFETCH(QString, recorded);

    QTest::mouseClick(m_window.Control(port ? IDC_PORT : IDC_STARBOARD), Qt::LeftButton);
    Retype(IDC_APP_ANGLE, angle);
    Retype(IDC_APP_SPEED, apparent);
    Retype(IDC_VESSEL_SPEED, vessel);
    Retype(IDC_HEADING, heading);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
    QCOMPARE(m_window.Boxes().Count(), 0);

    // The same texts as quorvane-nmea reads its fields.
    const auto number = [](const QString& text) {
        const std::optional<double> value = ParseDecimalField(text.toStdString());
        if (!value)
            qFatal("not a field: %s", qPrintable(text));
        return *value;
    };
    SApparentInput input;
    input.angle = port ? 360 - number(angle) : number(angle);
    input.knots = number(apparent);
    input.waterKnots = number(vessel);
    input.headingTrue = number(heading);
    CompareWith(SolveTrueWind(input), "360 - angle");
    if (QTest::currentTestFailed() || recorded.isEmpty())
        return;
    // And from the angle as the log recorded it.
    input.angle = number(recorded);
    CompareWith(SolveTrueWind(input), "the recorded angle");
}

void NmeaAgreementTest::CompareWith(const STrueWind& wind, const QString& from)
{
    const CWindTriangle& view = m_window.View()->Triangle();
    const auto same = [&from](const char* what, double window, double nmea) {
        if (SameValue(window, nmea))
            return true;
        qWarning("%s from %s: window %s, SolveTrueWind %s", what, qPrintable(from),
            qPrintable(Bits(window)), qPrintable(Bits(nmea)));
        return false;
    };
    QVERIFY(wind.directionTrue.has_value());
    QVERIFY(same("true angle", view.m_trueAngle, wind.angle));
    QVERIFY(same("true speed", view.m_trueSpeed, wind.knots));
    QVERIFY(same("true length / 100", view.m_trueLen * 0.01, wind.knots));
    QVERIFY(same("true direction", view.m_trueDir, *wind.directionTrue));
    QCOMPARE(view.m_side, int(wind.port ? CWindTriangle::kPort : CWindTriangle::kStarboard));

    QCOMPARE(m_window.Field(IDC_TRUE_SPEED)->text(),
        QString::fromStdString(FormatField(kSpeedFormat, wind.knots)));
    QCOMPARE(m_window.Field(IDC_TRUE_ANGLE)->text(),
        QString::fromStdString(FormatField(kAngleFormat, wind.angle)));
    QCOMPARE(m_window.Field(IDC_TRUE_DIR)->text(),
        QString::fromStdString(FormatDirection(*wind.directionTrue)));
}

QUORVANE_TEST_MAIN(NmeaAgreementTest)
#include "NmeaAgreementTest.moc"

// The strip plot of a log, at one and at two device pixels per pixel.
#include "TestMain.h"

#include "LogLoading.h"
#include "NmeaTestSupport.h"
#include "StripPlot.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include <memory>
#include <unistd.h>

namespace {

using NmeaTest::Checked;

const QColor kComputed(0, 0, 255);

// A log of rows at a second each, but for a pause of a minute before the row `pausedBefore`: a
// 10 knot apparent wind, angle(row) degrees off the bow, while making 5 knots on a heading of 0,
// or of none known. The first `untimed` rows come before any RMC.
template <typename Angle>
std::shared_ptr<const CLogData> LogOf(
    int rows, Angle angle, int pausedBefore = -1, bool headings = true, int untimed = 0)
{
    std::string log;
    for (int i = 0; i < rows; ++i) {
        const int t = pausedBefore >= 0 && i >= pausedBefore ? i + 60 : i;
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d%02d", t / 3600 % 24, t / 60 % 60, t % 60);
        if (i >= untimed)
            log += Checked(
                       std::string("GPRMC,") + time + ",A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A")
                + "\n";
        log += (headings ? Checked("HCHDT,0.0,T") + "\n" : std::string())
            + Checked(headings ? "VWVHW,0.0,T,,M,5.0,N,9.3,K" : "VWVHW,,T,,M,5.0,N,9.3,K") + "\n"
            + Checked("WIMWV," + angle(i) + ",R,10.0,N,A") + "\n";
    }
    char name[] = "/tmp/quorvane-plot-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0 || write(fd, log.data(), log.size()) != static_cast<ssize_t>(log.size()))
        qFatal("cannot write %s", name);
    lseek(fd, 0, SEEK_SET);
    auto data = std::make_shared<CLogData>();
    CLogFileReader reader;
    std::string error;
    if (LoadLog(fd, SReadingRules {}, reader, {}, *data, error) != CLogFileReader::Result::kEnd)
        qFatal("cannot read the log: %s", error.c_str());
    close(fd);
    unlink(name);
    return data;
}

// A steady apparent wind 90 degrees off the bow, which gives a true wind from 117 degrees at
// 11.18 knots.
std::shared_ptr<const CLogData> SteadyLog(int rows)
{
    return LogOf(rows, [](int) { return std::string("090"); });
}

} // namespace

class StripPlotTest : public QObject
{
    Q_OBJECT

private slots:
    void steadyWindIsOneDevicePixelThick_data();
    void steadyWindIsOneDevicePixelThick();
    void clickPicksTheRowUnderIt();
    void windVaryingInAColumnStaysInItsBand();
    void pauseIsAGap();
    void pointerReadsItsRow();
    void emptyLaneSaysWhy();
};

void StripPlotTest::steadyWindIsOneDevicePixelThick_data()
{
    QTest::addColumn<int>("rows");
    // Fewer rows than pixels: a line through them; more: a column of pixels each.
    QTest::newRow("a line") << 50;
    QTest::newRow("columns") << 5000;
}

void StripPlotTest::steadyWindIsOneDevicePixelThick()
{
    QFETCH(int, rows);
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(SteadyLog(rows));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QImage image = plot.grab().toImage();
    const qreal ratio = plot.devicePixelRatioF();
    QCOMPARE(image.size(), plot.size() * ratio);

    for (const QRect& lane : {plot.SpeedLane(), plot.DirectionLane()}) {
        // The lane in device pixels, without its frame and the marker at the start.
        const QRect device(qRound((lane.left() + 4) * ratio), qRound(lane.top() * ratio) + 1,
            qRound((lane.width() - 8) * ratio), qRound(lane.height() * ratio) - 2);
        int columns = 0;
        QSet<int> heights;
        for (int x = device.left(); x <= device.right(); ++x) {
            QList<int> blue;
            for (int y = device.top(); y <= device.bottom(); ++y)
                if (image.pixelColor(x, y) == kComputed)
                    blue << y;
            if (blue.isEmpty())
                continue;
            ++columns;
            QCOMPARE(blue.size(), 1);
            heights << blue.first();
        }
        // Across the lane, at one height.
        QVERIFY2(columns >= device.width() - 4, qPrintable(QString::number(columns)));
        QCOMPARE(heights.size(), 1);
    }

    // At the height of 11.18 knots on a lane from 0 to 15 knots, at ticks of 5.
    const QRect speed = plot.SpeedLane();
    const int speedY = [&] {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(qRound(speed.center().x() * ratio), y) == kComputed)
                return y;
        return -1;
    }();
    const double share = (speed.bottom() + 1 - speedY / ratio) / speed.height();
    QVERIFY2(std::abs(share - 11.18 / 15) < 0.02, qPrintable(QString::number(share)));
    QCOMPARE(plot.SpeedAxis().high, 15.0);
    QCOMPARE(plot.SpeedAxis().step, 5.0);
    // 117 degrees, 10 either side at the least, from 105 to 130 at ticks of 5.
    QCOMPARE(plot.DirectionAxis().low, 105.0);
    QCOMPARE(plot.DirectionAxis().high, 130.0);
    QCOMPARE(plot.DirectionAxis().step, 5.0);
}

void StripPlotTest::clickPicksTheRowUnderIt()
{
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(SteadyLog(100));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QSignalSpy picked(&plot, &CStripPlot::RowPicked);
    const QRect lane = plot.DirectionLane();
    // In the middle of the row's stretch of the lane.
    for (const std::size_t row : {0, 25, 99}) {
        const int x = lane.left() + qRound(row * (lane.width() - 1) / 99.0);
        QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(x, lane.center().y()));
        QCOMPARE(picked.last().first().value<std::size_t>(), row);
    }
    // Left and right of the lanes, the first and the last.
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(1, lane.center().y()));
    QCOMPARE(picked.last().first().value<std::size_t>(), std::size_t(0));
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(plot.width() - 1, lane.center().y()));
    QCOMPARE(picked.last().first().value<std::size_t>(), std::size_t(99));
}

void StripPlotTest::windVaryingInAColumnStaysInItsBand()
{
    // The apparent wind 85.0 to 94.9 degrees off the bow, ten rows a pixel or more: true winds
    // from about 113 to 121 degrees, on a lane from 105 to 130.
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(LogOf(5000, [](int row) { return std::to_string(85 + row % 100 / 10.0); }));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.DirectionAxis().low, 105.0);
    QCOMPARE(plot.DirectionAxis().high, 130.0);
    const QImage image = plot.grab().toImage();
    const qreal ratio = plot.devicePixelRatioF();
    const QRect lane = plot.DirectionLane();
    // 113 and 121 degrees, with a pixel either side.
    const auto y = [&](double degrees) {
        return qRound((lane.bottom() + 1 - (degrees - 105) / 25 * lane.height()) * ratio);
    };
    const int top = y(121) - 2, bottom = y(113) + 2;
    int outside = 0, inside = 0;
    for (int x = qRound((lane.left() + 4) * ratio); x < qRound((lane.right() - 4) * ratio); ++x) {
        for (int row = qRound(lane.top() * ratio) + 1; row < qRound(lane.bottom() * ratio); ++row) {
            if (image.pixelColor(x, row) != kComputed)
                continue;
            ++(row < top || row > bottom ? outside : inside);
        }
    }
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

void StripPlotTest::pauseIsAGap()
{
    // 40 rows, a minute's pause, 40 more: the pause takes 60 of the log's 139 seconds.
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(LogOf(80, [](int) { return std::string("090"); }, 40));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QImage image = plot.grab().toImage();
    const qreal ratio = plot.devicePixelRatioF();
    const QRect lane = plot.SpeedLane();
    const auto x = [&](double seconds) {
        return qRound((lane.left() + seconds / 139 * (lane.width() - 1)) * ratio);
    };
    const auto computedIn = [&](int column) {
        for (int y = qRound(lane.top() * ratio) + 1; y < qRound(lane.bottom() * ratio); ++y)
            if (image.pixelColor(column, y) == kComputed)
                return true;
        return false;
    };
    for (int column = x(41); column < x(98); ++column)
        QVERIFY2(!computedIn(column), qPrintable(QString::number(column)));
    QVERIFY(computedIn(x(20)));
    QVERIFY(computedIn(x(120)));
    // The clock under the lanes, at round times within the log.
    const std::optional<SPlotAxis> time = plot.TimeAxis();
    QVERIFY(time);
    QCOMPARE(std::fmod(time->low, time->step), 0.0);
    QVERIFY(time->high > time->low && time->high - time->low <= 139);
}

void StripPlotTest::pointerReadsItsRow()
{
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(SteadyLog(100));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.Reading(), QString());
    const QRect lane = plot.SpeedLane();
    QTest::mouseMove(
        &plot, QPoint(lane.left() + qRound(25 * (lane.width() - 1) / 99.0), lane.center().y()));
    QTRY_COMPARE(plot.Reading(), QStringLiteral("00:00:25  11.2 kn  117\u00B0"));
    // New rows, as the live history draws each second, read where the pointer stands.
    plot.SetLog(SteadyLog(100));
    QCOMPARE(plot.Reading(), QStringLiteral("00:00:25  11.2 kn  117\u00B0"));
    // Off the lanes, nothing.
    QTest::mouseMove(&plot, QPoint(lane.center().x(), plot.height() - 1));
    QTRY_COMPARE(plot.Reading(), QString());
    // A log whose first rows come before its first time is still drawn and read by the clock:
    // they stand at 00:00:10, and the middle of the lane at about 00:00:55.
    plot.SetLog(LogOf(100, [](int) { return std::string("090"); }, -1, true, 10));
    QTest::mouseMove(&plot, QPoint(lane.center().x(), lane.center().y()));
    QTRY_VERIFY2(plot.Reading().startsWith(QStringLiteral("00:00:5")), qPrintable(plot.Reading()));
    QTest::mouseMove(&plot, QPoint(lane.left(), lane.center().y()));
    QTRY_VERIFY2(plot.Reading().startsWith(QStringLiteral("00:00:10")), qPrintable(plot.Reading()));
}

void StripPlotTest::emptyLaneSaysWhy()
{
    CStripPlot plot;
    plot.resize(500, 200);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.accessibleDescription(), QStringLiteral("No true wind"));
    plot.SetLog(LogOf(50, [](int) { return std::string("090"); }, -1, false));
    QCOMPARE(plot.accessibleDescription(),
        QStringLiteral("No direction: no heading came with the wind"));
    // The speed drawn, the direction lane bare.
    const QImage image = plot.grab().toImage();
    const qreal ratio = plot.devicePixelRatioF();
    const auto computedIn = [&](const QRect& lane) {
        int pixels = 0;
        for (int y = qRound(lane.top() * ratio) + 1; y < qRound(lane.bottom() * ratio); ++y)
            for (int x = qRound(lane.left() * ratio) + 1; x < qRound(lane.right() * ratio); ++x)
                pixels += image.pixelColor(x, y) == kComputed;
        return pixels;
    };
    QVERIFY(computedIn(plot.SpeedLane()) > 0);
    QCOMPARE(computedIn(plot.DirectionLane()), 0);
    plot.SetLog(SteadyLog(50));
    QCOMPARE(plot.accessibleDescription(), QString());
}

QUORVANE_TEST_MAIN(StripPlotTest)
#include "StripPlotTest.moc"

// The strip plot of a log, at one and at two device pixels per pixel.
#include "TestMain.h"

#include "LogLoading.h"
#include "NmeaTestSupport.h"
#include "StripPlot.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

using NmeaTest::Checked;

const QColor kComputed(0, 0, 255);

// A log of rows at a second each: a 10 knot apparent wind, angle(row) degrees off the bow, while
// making 5 knots on a heading of 0.
template <typename Angle> std::shared_ptr<const CLogData> LogOf(int rows, Angle angle)
{
    std::string log;
    for (int i = 0; i < rows; ++i) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d%02d", i / 3600 % 24, i / 60 % 60, i % 60);
        log += Checked(std::string("GPRMC,") + time + ",A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A")
            + "\n" + Checked("HCHDT,0.0,T") + "\n" + Checked("VWVHW,0.0,T,,M,5.0,N,9.3,K") + "\n"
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

    // At the height of 11.18 knots, and of 117 degrees on a lane from 297 up to 297.
    const QRect speed = plot.SpeedLane();
    const int speedY = [&] {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(qRound(speed.center().x() * ratio), y) == kComputed)
                return y;
        return -1;
    }();
    const double share = (speed.bottom() + 1 - speedY / ratio) / speed.height();
    QVERIFY2(
        std::abs(share - 11.18 / plot.SpeedScale()) < 0.02, qPrintable(QString::number(share)));
    QCOMPARE(plot.SpeedScale(), 15.0);
    QCOMPARE(plot.DirectionCentre(), 120.0);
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
        const int x = lane.left() + qRound((row + 0.5) * lane.width() / 100);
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
    // from about 113 to 121 degrees, far from north on a lane centred on 120.
    CStripPlot plot;
    plot.resize(500, 200);
    plot.SetLog(LogOf(5000, [](int row) { return std::to_string(85 + row % 100 / 10.0); }));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.DirectionCentre(), 120.0);
    const QImage image = plot.grab().toImage();
    const qreal ratio = plot.devicePixelRatioF();
    const QRect lane = plot.DirectionLane();
    // 113 and 121 degrees on the lane from 300 up to 300, with a pixel either side.
    const auto y = [&](double degrees) {
        return qRound((lane.bottom() + 1 - (degrees - 300 + 360) / 360 * lane.height()) * ratio);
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

QUORVANE_TEST_MAIN(StripPlotTest)
#include "StripPlotTest.moc"

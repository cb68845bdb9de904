// The wind rose drawn into an image with a palette of its own colours: the boat, the pointers at
// their angles head up and north up, and the disabled colours once stale.
#include "TestMain.h"

#include "Angles.h"
#include "WindRose.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

constexpr int kSide = 400;
// Within the pointers, which run from half the rose's radius to its ring, for any font.
constexpr double kPointerDistance = 130;

const QColor kBoat = Qt::green;
const QColor kApparent = Qt::red;
const QColor kTrue = Qt::blue;
const QColor kStaleApparent = QColor(200, 120, 120);

QPalette RosePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, kBoat);
    palette.setColor(QPalette::Link, kApparent);
    palette.setColor(QPalette::WindowText, kTrue);
    palette.setColor(QPalette::Disabled, QPalette::Link, kStaleApparent);
    return palette;
}

// The colour drawn at the distance from the centre, at degrees clockwise from up.
QColor ColourAt(const QImage& image, double degrees, double distance = kPointerDistance)
{
    const double radians = DegreesToRadians(degrees);
    return image.pixelColor(int(std::lround(kSide / 2.0 + std::sin(radians) * distance)),
        int(std::lround(kSide / 2.0 - std::cos(radians) * distance)));
}

} // namespace

class WindRoseTest : public QObject
{
    Q_OBJECT

private slots:
    void pointersStandAtTheirAngles_data();
    void pointersStandAtTheirAngles();
    void staleRoseIsDrawnInTheDisabledColours();

private:
    QImage Drawn(CWindRose& rose) const;
};

QImage WindRoseTest::Drawn(CWindRose& rose) const
{
    rose.setPalette(RosePalette());
    rose.setAutoFillBackground(true);
    rose.resize(kSide, kSide);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    rose.render(&image);
    return image;
}

void WindRoseTest::pointersStandAtTheirAngles_data()
{
    QTest::addColumn<bool>("northUp");
    QTest::addColumn<bool>("headingKnown");
    QTest::addColumn<double>("apparentAt");
    QTest::addColumn<double>("trueAt");
    // 40 degrees to port and 100 to starboard, on a heading of 090.
    QTest::newRow("head up") << false << true << 320.0 << 100.0;
    QTest::newRow("north up") << true << true << 50.0 << 190.0;
    QTest::newRow("north up without a heading") << true << false << 320.0 << 100.0;
}

void WindRoseTest::pointersStandAtTheirAngles()
{
    QFETCH(bool, northUp);
    QFETCH(bool, headingKnown);
    QFETCH(double, apparentAt);
    QFETCH(double, trueAt);
    CWindRose rose;
    rose.SetOrientation(
        northUp ? CWindRose::Orientation::kNorthUp : CWindRose::Orientation::kHeadUp);
    CWindRose::SWinds winds;
    winds.apparentAngle = -40;
    winds.trueAngle = 100;
    if (headingKnown) {
        winds.heading = 90;
        winds.trueDirection = 190;
    }
    rose.Show(winds);
    const QImage image = Drawn(rose);
    QCOMPARE(image.pixelColor(kSide / 2, kSide / 2), kBoat);
    QCOMPARE(ColourAt(image, apparentAt), kApparent);
    QCOMPARE(ColourAt(image, trueAt), kTrue);
    // Nothing where neither points.
    QCOMPARE(ColourAt(image, apparentAt + 180), QColor(Qt::white));
}

void WindRoseTest::staleRoseIsDrawnInTheDisabledColours()
{
    CWindRose rose;
    rose.Show(CWindRose::SWinds {-40, 100, 90.0, 190.0});
    rose.SetStale(true);
    QCOMPARE(ColourAt(Drawn(rose), 320), kStaleApparent);
    QVERIFY(rose.accessibleDescription().endsWith("Stale"));
    rose.SetStale(false);
    QCOMPARE(ColourAt(Drawn(rose), 320), kApparent);
}

QUORVANE_TEST_MAIN(WindRoseTest)
#include "WindRoseTest.moc"

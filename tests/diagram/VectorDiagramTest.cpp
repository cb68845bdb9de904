// The diagram box on its own, linked with the diagram and the model alone: given triangles whose
// values are worked out by hand from their corners, where it draws the corners at each scale,
// what it tells screen readers, when it is greyed, and what it reports when the real mouse drags
// a handle or the whole triangle.
#include "VectorDiagram.h"

#include "TestMain.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// 440 pixels across every scale's extent: a pixel is 2.5, 5, 7.5 or 10 units from 10 to 40
// knots.
constexpr int kBoxPixels = 440;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
// Under the grey wash of 128, 128, 128 at an opacity of 150/255: each channel c becomes
// c + (128 - c) * 150 / 255, 255 becoming 180 and 0 becoming 75.
const QColor kWashedWhite(180, 180, 180);
const QColor kWashedYellow(180, 180, 75);

// A triangle as the form gives it to the box: its scale and extent, its corners, and its values
// worked out by hand from the corners with the true pi, in knots and degrees.
struct SHandTriangle
{
    int scale;
    int extent;
    SCornerPoint boat, speed, wind;
    int side;
    double boatSpeed, appSpeed, appAngle, trueSpeed, trueAngle;
    double heading, trueDir;
};

constexpr int kPort = CWindTriangle::kPort;
constexpr int kStarboard = CWindTriangle::kStarboard;
constexpr int kCentreLine = CWindTriangle::kCentreLine;

// 20 knots. A to B (0, 400): 4 knots. A to C (300, 400): 5 knots, atan(300 / 400) = 36.87
// degrees. B to C (300, 0): 3 knots on the beam. Heading 100, so the true wind comes from 190.
constexpr SHandTriangle kBeamReach
    = {1, 2200, {600, 600}, {600, 1000}, {900, 1000}, kStarboard, 4, 5, 36.8699, 3, 90, 100, 190};
// 10 knots. A to B (0, 300): 3 knots. A to C (-400, 300): 5 knots, atan(400 / 300) = 53.13.
// B to C (-400, 0): 4 knots on the beam to port, from 0 - 90 = 270.
constexpr SHandTriangle kPortBeam
    = {0, 1100, {800, 220}, {800, 520}, {400, 520}, kPort, 3, 5, 53.1301, 4, 90, 0, 270};
// 30 knots. A to B (0, 750): 7.5 knots; A to C (0, 2400): 24 knots dead ahead; B to C (0, 1650):
// 16.5 knots dead ahead.
constexpr SHandTriangle kDeadAhead
    = {2, 3300, {1500, 600}, {1500, 1350}, {1500, 3000}, kCentreLine, 7.5, 24, 0, 16.5, 0, 0, 0};
// 40 knots. A to B (0, 1000): 10 knots. A to C (2400, 1000): 26 knots, atan(2400 / 1000) =
// 67.38. B to C (2400, 0): 24 knots on the beam.
constexpr SHandTriangle kFortyKnots
    = {3, 4400, {600, 1000}, {600, 2000}, {3000, 2000}, kStarboard, 10, 26, 67.3801, 24, 90, 0, 90};
// 40 knots with the wind point 20 units past the box's right edge. A to C (3820, 1000):
// sqrt(3820^2 + 1000^2) = 3948.7, atan(3820 / 1000) = 75.33. B to C (3820, 0): 38.2 knots.
constexpr SHandTriangle kPastTheBox = {3, 4400, {600, 400}, {600, 1400}, {4420, 1400}, kStarboard,
    10, 39.4872, 75.3303, 38.2, 90, 0, 90};

CWindTriangle Triangle(const SHandTriangle& hand)
{
    CWindTriangle triangle;
    triangle.m_scale = hand.scale;
    triangle.m_extent = hand.extent;
    triangle.m_ptBoat = hand.boat;
    triangle.m_ptSpeed = hand.speed;
    triangle.m_ptWind = hand.wind;
    triangle.m_side = hand.side;
    triangle.m_boatSpeed = hand.boatSpeed;
    triangle.m_appSpeed = hand.appSpeed;
    triangle.m_appAngle = hand.appAngle;
    triangle.m_trueSpeed = hand.trueSpeed;
    triangle.m_trueAngle = hand.trueAngle;
    triangle.m_heading = hand.heading;
    triangle.m_trueDir = hand.trueDir;
    triangle.m_speedLen = hand.boatSpeed * 100;
    triangle.m_appLen = hand.appSpeed * 100;
    triangle.m_trueLen = hand.trueSpeed * 100;
    return triangle;
}

// Where no handle shows: its corner lies outside the box.
constexpr QPoint kNoHandle(-1, -1);

// What the box shows of a triangle: the centres of its handles in the box's pixels, a corner's
// units times 440 over the extent with y counted up from the bottom edge, and the triangle's name
// and description for screen readers.
struct SShownCase
{
    const char* row;
    const SHandTriangle& triangle;
    QPoint boat, speed, wind;
    const char* name;
    const char* description;
};

const SShownCase kShown[] = {
    // 600 / 5 = 120, 440 - 600 / 5 = 320; 440 - 1000 / 5 = 240; 900 / 5 = 180.
    {"20 knots, starboard", kBeamReach, {120, 320}, {120, 240}, {180, 240},
        "Wind triangle, scale 20 knots",
        "Boat speed 4.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 3.0 knots, 90 degrees off the bow to starboard."},
    // 800 / 2.5 = 320, 440 - 220 / 2.5 = 352; 440 - 520 / 2.5 = 232; 400 / 2.5 = 160.
    {"10 knots, port", kPortBeam, {320, 352}, {320, 232}, {160, 232},
        "Wind triangle, scale 10 knots",
        "Boat speed 3.0 knots. Apparent wind 5.0 knots, 53 degrees off the bow to port. "
        "True wind 4.0 knots, 90 degrees off the bow to port."},
    // 1500 / 7.5 = 200, 440 - 600 / 7.5 = 360; 440 - 1350 / 7.5 = 260; 440 - 3000 / 7.5 = 40.
    {"30 knots, centre line", kDeadAhead, {200, 360}, {200, 260}, {200, 40},
        "Wind triangle, scale 30 knots",
        "Boat speed 7.5 knots. Apparent wind 24.0 knots, 0 degrees off the bow on the centre "
        "line. True wind 16.5 knots, 0 degrees off the bow on the centre line."},
    // 600 / 10 = 60, 440 - 1000 / 10 = 340; 440 - 2000 / 10 = 240; 3000 / 10 = 300.
    {"40 knots", kFortyKnots, {60, 340}, {60, 240}, {300, 240}, "Wind triangle, scale 40 knots",
        "Boat speed 10.0 knots. Apparent wind 26.0 knots, 67 degrees off the bow to starboard. "
        "True wind 24.0 knots, 90 degrees off the bow to starboard."},
    // 440 - 400 / 10 = 400, 440 - 1400 / 10 = 300; the wind point at 442 lies outside.
    {"a corner past the box", kPastTheBox, {60, 400}, {60, 300}, kNoHandle,
        "Wind triangle, scale 40 knots",
        "Boat speed 10.0 knots. Apparent wind 39.5 knots, 75 degrees off the bow to starboard. "
        "True wind 38.2 knots, 90 degrees off the bow to starboard."},
};

// A press, a move and a release of one button, with what the box reports and holds after them.
// The presses and moves are in the box's pixels; on kBeamReach a pixel is 5 units, and the drag
// bounds are x 280 to 1920 and y 220 to 1980.
struct SDragCase
{
    const char* row;
    const SHandTriangle& start;
    Qt::MouseButton button;
    QPoint press;
    QPoint move;
    bool started;
    int reshaped;
    int moved;
    SHandTriangle after;
    const char* description;
};

const SDragCase kDrags[] = {
    // C to (180, 200): (900, 1200). A to C (300, 600): 6.708 knots, atan(300 / 600) = 26.57;
    // B to C (300, 200): 3.606 knots, atan(300 / 200) = 56.31, from 100 + 56.31.
    {"wind point up", kBeamReach, Qt::LeftButton, {180, 240}, {180, 200}, true, 1, 0,
        {1, 2200, {600, 600}, {600, 1000}, {900, 1200}, kStarboard, 4, 6.7082, 26.5651, 3.6056,
            56.3099, 100, 156.3099},
        "Boat speed 4.0 knots. Apparent wind 6.7 knots, 27 degrees off the bow to starboard. "
        "True wind 3.6 knots, 56 degrees off the bow to starboard."},
    // 9 pixels off the handle are 45 units, within the 50 that take it.
    {"wind handle taken 9 pixels off", kBeamReach, Qt::LeftButton, {189, 240}, {180, 200}, true, 1,
        0,
        {1, 2200, {600, 600}, {600, 1000}, {900, 1200}, kStarboard, 4, 6.7082, 26.5651, 3.6056,
            56.3099, 100, 156.3099},
        "Boat speed 4.0 knots. Apparent wind 6.7 knots, 27 degrees off the bow to starboard. "
        "True wind 3.6 knots, 56 degrees off the bow to starboard."},
    // C to (80, 240): (400, 1000). A to C (-200, 400): 4.472 knots, atan(200 / 400) = 26.57;
    // B to C (-200, 0): 2 knots on the beam to port, from 100 - 90.
    {"wind point across to port", kBeamReach, Qt::LeftButton, {180, 240}, {80, 240}, true, 1, 0,
        {1, 2200, {600, 600}, {600, 1000}, {400, 1000}, kPort, 4, 4.4721, 26.5651, 2, 90, 100, 10},
        "Boat speed 4.0 knots. Apparent wind 4.5 knots, 27 degrees off the bow to port. "
        "True wind 2.0 knots, 90 degrees off the bow to port."},
    // C to (120, 160): (600, 1400), on the boat's line: 8 and 4 knots dead ahead.
    {"wind point onto the centre line", kBeamReach, Qt::LeftButton, {180, 240}, {120, 160}, true, 1,
        0, {1, 2200, {600, 600}, {600, 1000}, {600, 1400}, kCentreLine, 4, 8, 0, 4, 0, 100, 100},
        "Boat speed 4.0 knots. Apparent wind 8.0 knots, 0 degrees off the bow on the centre line. "
        "True wind 4.0 knots, 0 degrees off the bow on the centre line."},
    // (-100, -100) is (-500, 2700), held to the bounds' top left (280, 1980). A to C (-320,
    // 1380): 14.166 knots, atan(320 / 1380) = 13.06; B to C (-320, 980): 10.309 knots,
    // atan(320 / 980) = 18.08, from 100 - 18.08.
    {"wind point far off stops at the bounds", kBeamReach, Qt::LeftButton, {180, 240}, {-100, -100},
        true, 1, 0,
        {1, 2200, {600, 600}, {600, 1000}, {280, 1980}, kPort, 4, 14.1662, 13.0552, 10.3092,
            18.0834, 100, 81.9166},
        "Boat speed 4.0 knots. Apparent wind 14.2 knots, 13 degrees off the bow to port. "
        "True wind 10.3 knots, 18 degrees off the bow to port."},
    // B to (120, 140): (600, 1500), 9 knots. B to C (300, -500): 5.831 knots, 180 - atan(300 /
    // 500) = 149.04, from 100 + 149.04.
    {"speed point up", kBeamReach, Qt::LeftButton, {120, 240}, {120, 140}, true, 1, 0,
        {1, 2200, {600, 600}, {600, 1500}, {900, 1000}, kStarboard, 9, 5, 36.8699, 5.831, 149.0362,
            100, 249.0362},
        "Boat speed 9.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 5.8 knots, 149 degrees off the bow to starboard."},
    // B to (120, 340), y 500, stops 50 above A: (600, 650), 0.5 knots. B to C (300, 350): 4.610
    // knots, atan(300 / 350) = 40.60.
    {"speed point below the boat stops above it", kBeamReach, Qt::LeftButton, {120, 240},
        {120, 340}, true, 1, 0,
        {1, 2200, {600, 600}, {600, 650}, {900, 1000}, kStarboard, 0.5, 5, 36.8699, 4.6098, 40.6013,
            100, 140.6013},
        "Boat speed 0.5 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 4.6 knots, 41 degrees off the bow to starboard."},
    // A to (160, 340): (800, 500), B 400 above it. A to C (100, 500): 5.099 knots, atan(100 /
    // 500) = 11.31; B to C (100, 100): 1.414 knots at 45.
    {"boat point takes the speed point along", kBeamReach, Qt::LeftButton, {120, 320}, {160, 340},
        true, 1, 0,
        {1, 2200, {800, 500}, {800, 900}, {900, 1000}, kStarboard, 4, 5.099, 11.3099, 1.4142, 45,
            100, 145},
        "Boat speed 4.0 knots. Apparent wind 5.1 knots, 11 degrees off the bow to starboard. "
        "True wind 1.4 knots, 45 degrees off the bow to starboard."},
    // 11 pixels off the handle are 55 units: no handle, and the left button moves nothing.
    {"left press beside the handles", kBeamReach, Qt::LeftButton, {191, 240}, {180, 200}, false, 0,
        0, kBeamReach,
        "Boat speed 4.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 3.0 knots, 90 degrees off the bow to starboard."},
    // (300, 300) to (320, 280): 100 units right and 100 up; no value changes.
    {"right button moves the whole triangle", kBeamReach, Qt::RightButton, {300, 300}, {320, 280},
        true, 0, 1,
        {1, 2200, {700, 700}, {700, 1100}, {1000, 1100}, kStarboard, 4, 5, 36.8699, 3, 90, 100,
            190},
        "Boat speed 4.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 3.0 knots, 90 degrees off the bow to starboard."},
    // (300, 300) is (1500, 700); (320, 0) is (1600, 2200), held to the bounds at y 1980: 100
    // units right, and 1280 up, which would take B and C to 2280.
    {"whole triangle against the top moves sideways", kBeamReach, Qt::RightButton, {300, 300},
        {320, 0}, true, 0, 1,
        {1, 2200, {700, 600}, {700, 1000}, {1000, 1000}, kStarboard, 4, 5, 36.8699, 3, 90, 100,
            190},
        "Boat speed 4.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 3.0 knots, 90 degrees off the bow to starboard."},
    // (100, 300) is (500, 700); (420, 0), held to the bounds' top right (1920, 1980), 1420
    // right, which would take C to 2320, and 1280 up: blocked both ways.
    {"whole triangle into a corner stays", kBeamReach, Qt::RightButton, {100, 300}, {420, 0}, true,
        0, 0, kBeamReach,
        "Boat speed 4.0 knots. Apparent wind 5.0 knots, 37 degrees off the bow to starboard. "
        "True wind 3.0 knots, 90 degrees off the bow to starboard."},
    // The press at 439 is 4390, 30 units off the wind point, which lies outside the box.
    {"a corner past the box takes no press", kPastTheBox, Qt::LeftButton, {439, 300}, {400, 300},
        false, 0, 0, kPastTheBox,
        "Boat speed 10.0 knots. Apparent wind 39.5 knots, 75 degrees off the bow to starboard. "
        "True wind 38.2 knots, 90 degrees off the bow to starboard."},
};

// A data row for each case, holding its index in the table.
template <typename Case, std::size_t size> void AddRows(const Case (&cases)[size])
{
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < size; ++row)
        QTest::newRow(cases[row].row) << int(row);
}

QString Text(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

QVariant Value(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->valueInterface()->currentValue();
}

bool Near(const QColor& shown, const QColor& expected)
{
    return std::abs(shown.red() - expected.red()) <= 2
        && std::abs(shown.green() - expected.green()) <= 2
        && std::abs(shown.blue() - expected.blue()) <= 2;
}

QByteArray Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .toUtf8();
}

} // namespace

static char* toString(const SCornerPoint& point)
{
    return qstrdup(QStringLiteral("(%1, %2)").arg(point.x).arg(point.y).toUtf8().constData());
}

class VectorDiagramTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blankBox();
    void lastDevicePixelsAreTheBoxs();
    void shows_data();
    void shows();
    void greyed_data();
    void greyed();
    void drag_data();
    void drag();
    void newTriangleEndsDrag_data();
    void newTriangleEndsDrag();

private:
    // The box as it shows, after pending paints.
    QImage Shown() const;
    // The colour of the logical pixel at the image's pixel ratio.
    static QColor At(const QImage& image, const QPoint& pixel);
    // The centre of the handles' yellow pixels within 12 pixels of the point, or kNoHandle.
    static QPointF HandleCentre(const QImage& image, const QPoint& near);
    // Corners exactly, values to a thousandth: the model takes pi as 3.14159.
    static void CompareTriangle(const CWindTriangle& shown, const SHandTriangle& expected);
    bool CursorHidden() const { return m_diagram->cursor().shape() == Qt::BlankCursor; }

    std::unique_ptr<CVectorDiagram> m_diagram;
};

void VectorDiagramTest::init()
{
    m_diagram = std::make_unique<CVectorDiagram>();
    m_diagram->resize(kBoxPixels, kBoxPixels);
    m_diagram->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_diagram.get()));
}

void VectorDiagramTest::cleanup()
{
    m_diagram.reset();
}

QImage VectorDiagramTest::Shown() const
{
    QCoreApplication::processEvents();
    return m_diagram->grab().toImage();
}

QColor VectorDiagramTest::At(const QImage& image, const QPoint& pixel)
{
    return image.pixelColor(pixel * qRound(image.devicePixelRatio()));
}

QPointF VectorDiagramTest::HandleCentre(const QImage& image, const QPoint& near)
{
    const int ratio = qRound(image.devicePixelRatio());
    QPointF sum;
    int count = 0;
    for (int y = (near.y() - 12) * ratio; y < (near.y() + 12) * ratio; ++y)
        for (int x = (near.x() - 12) * ratio; x < (near.x() + 12) * ratio; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == kYellow) {
                sum += QPointF(x + 0.5, y + 0.5) / ratio;
                ++count;
            }
    return count ? sum / count : QPointF(kNoHandle);
}

void VectorDiagramTest::CompareTriangle(const CWindTriangle& shown, const SHandTriangle& expected)
{
    QCOMPARE(shown.m_scale, expected.scale);
    QCOMPARE(shown.m_extent, expected.extent);
    QCOMPARE(shown.m_ptBoat, expected.boat);
    QCOMPARE(shown.m_ptSpeed, expected.speed);
    QCOMPARE(shown.m_ptWind, expected.wind);
    QCOMPARE(shown.m_side, expected.side);
    const std::pair<const char*, std::pair<double, double>> values[] = {
        {"boat speed", {shown.m_boatSpeed, expected.boatSpeed}},
        {"apparent speed", {shown.m_appSpeed, expected.appSpeed}},
        {"apparent angle", {shown.m_appAngle, expected.appAngle}},
        {"true speed", {shown.m_trueSpeed, expected.trueSpeed}},
        {"true angle", {shown.m_trueAngle, expected.trueAngle}},
        {"true direction", {shown.m_trueDir, expected.trueDir}},
    };
    for (const auto& [what, value] : values)
        QVERIFY2(std::abs(value.first - value.second) < 1e-3,
            qPrintable(
                QStringLiteral("%1: %2, not %3").arg(what).arg(value.first).arg(value.second)));
}

void VectorDiagramTest::blankBox()
{
    // Blank from the start, and again once blanked: nothing drawn, nothing to drag, and said so.
    for (bool blanked : {false, true}) {
        if (blanked) {
            m_diagram->SetTriangle(Triangle(kBeamReach));
            QVERIFY(!m_diagram->IsBlank());
            m_diagram->Blank();
        }
        QVERIFY(m_diagram->IsBlank());
        QCOMPARE(Text(m_diagram.get(), QAccessible::Name), QStringLiteral("Wind triangle, blank"));
        QCOMPARE(Text(m_diagram.get(), QAccessible::Description),
            QStringLiteral("Blank until the edited values are computed."));
        QCOMPARE(Value(m_diagram.get()).toDouble(), 0.0);

        const QImage box = Shown();
        int marked = 0;
        for (int y = 1; y < kBoxPixels - 1; ++y)
            for (int x = 1; x < kBoxPixels - 1; ++x)
                marked += At(box, {x, y}) != kWhite;
        QCOMPARE(marked, 0);
        QCOMPARE(At(box, {0, 0}), QColor(Qt::black));
        QCOMPARE(At(box, {kBoxPixels - 1, kBoxPixels - 1}), QColor(Qt::black));

        // A press on the wind handle's place, with either button.
        QSignalSpy started(m_diagram.get(), &CVectorDiagram::DragStarted);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(m_diagram.get(), button, {}, {180, 240});
            QVERIFY(!CursorHidden());
            QTest::mouseRelease(m_diagram.get(), button, {}, {180, 240});
        }
        QCOMPARE(started.count(), 0);
    }
}

// At two device pixels a pixel the frame's line leaves the last device row and column inside
// the box: they are the box's white, not what the memory held, nor what an earlier box drew.
void VectorDiagramTest::lastDevicePixelsAreTheBoxs()
{
    m_diagram->SetTriangle(Triangle(kBeamReach));
    const QImage box = Shown();
    const int ratio = qRound(box.devicePixelRatio());
    const QColor edge = ratio == 1 ? QColor(Qt::black) : kWhite;
    const int last = kBoxPixels * ratio - 1;
    for (int i = ratio; i < last; ++i) {
        QCOMPARE(box.pixelColor(last, i), edge);
        QCOMPARE(box.pixelColor(i, last), edge);
    }
}

void VectorDiagramTest::shows_data()
{
    AddRows(kShown);
}

void VectorDiagramTest::shows()
{
    QFETCH(int, row);
    const SShownCase& c = kShown[row];

    m_diagram->SetTriangle(Triangle(c.triangle));
    QVERIFY(!m_diagram->IsBlank());
    QVERIFY(!m_diagram->IsGreyed());
    const QImage box = Shown();
    QCOMPARE(box.size(), QSize(kBoxPixels, kBoxPixels) * qRound(box.devicePixelRatio()));
    for (const auto& [corner, at] :
        {std::pair {"boat", c.boat}, std::pair {"speed", c.speed}, std::pair {"wind", c.wind}}) {
        if (at == kNoHandle)
            continue;
        const QPointF centre = HandleCentre(box, at);
        QVERIFY2(std::abs(centre.x() - at.x()) <= 1 && std::abs(centre.y() - at.y()) <= 1,
            qPrintable(QStringLiteral("%1 handle at %2, %3, not %4, %5")
                    .arg(corner)
                    .arg(centre.x())
                    .arg(centre.y())
                    .arg(at.x())
                    .arg(at.y())));
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_diagram.get());
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(Text(m_diagram.get(), QAccessible::Name), QString::fromLatin1(c.name));
    QCOMPARE(Text(m_diagram.get(), QAccessible::Description), QString::fromLatin1(c.description));
    QCOMPARE(Value(m_diagram.get()).toDouble(), c.triangle.trueSpeed);
}

// What is done to kBeamReach's box once it is greyed.
enum GreyEnd { kNothing, kUngreyed, kNewTriangle, kBlanked, kDragged };

void VectorDiagramTest::greyed_data()
{
    QTest::addColumn<int>("then");
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<QPoint>("handle"); // where the wind handle shows afterwards
    QTest::addColumn<QColor>("handleColour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("greyed") << int(kNothing) << true << QPoint(180, 240) << kWashedYellow
                            << kWashedWhite;
    QTest::newRow("greyed and back")
        << int(kUngreyed) << false << QPoint(180, 240) << kYellow << kWhite;
    QTest::newRow("a new triangle ends it")
        << int(kNewTriangle) << false << QPoint(180, 240) << kYellow << kWhite;
    QTest::newRow("a blank box ends it")
        << int(kBlanked) << false << QPoint(180, 240) << kWhite << kWhite;
    // The wind point dragged from (180, 240) to (180, 200).
    QTest::newRow("a drag keeps it")
        << int(kDragged) << true << QPoint(180, 200) << kWashedYellow << kWashedWhite;
}

void VectorDiagramTest::greyed()
{
    QFETCH(int, then);
    QFETCH(bool, greyed);
    QFETCH(QPoint, handle);
    QFETCH(QColor, handleColour);
    QFETCH(QColor, background);

    m_diagram->SetTriangle(Triangle(kBeamReach));
    m_diagram->SetGreyed(true);
    QVERIFY(m_diagram->IsGreyed());
    QSignalSpy reshaped(m_diagram.get(), &CVectorDiagram::TriangleReshaped);
    switch (then) {
    case kUngreyed:
        m_diagram->SetGreyed(false);
        break;
    case kNewTriangle:
        m_diagram->SetTriangle(Triangle(kBeamReach));
        break;
    case kBlanked:
        m_diagram->Blank();
        break;
    case kDragged:
        QTest::mousePress(m_diagram.get(), Qt::LeftButton, {}, {180, 240});
        QTest::mouseMove(m_diagram.get(), {180, 200});
        QTest::mouseRelease(m_diagram.get(), Qt::LeftButton, {}, {180, 200});
        QCOMPARE(reshaped.count(), 1);
        break;
    }
    QCOMPARE(m_diagram->IsGreyed(), greyed);
    const QImage box = Shown();
    // Far from the figure and its labels.
    QVERIFY2(Near(At(box, {420, 20}), background), Describe(At(box, {420, 20})).constData());
    QVERIFY2(Near(At(box, handle), handleColour), Describe(At(box, handle)).constData());
}

void VectorDiagramTest::drag_data()
{
    AddRows(kDrags);
}

void VectorDiagramTest::drag()
{
    QFETCH(int, row);
    const SDragCase& c = kDrags[row];

    m_diagram->SetTriangle(Triangle(c.start));
    QSignalSpy started(m_diagram.get(), &CVectorDiagram::DragStarted);
    QSignalSpy reshaped(m_diagram.get(), &CVectorDiagram::TriangleReshaped);
    QSignalSpy moved(m_diagram.get(), &CVectorDiagram::TriangleMoved);

    QTest::mousePress(m_diagram.get(), c.button, {}, c.press);
    QCOMPARE(started.count(), int(c.started));
    QCOMPARE(CursorHidden(), c.started);
    QTest::mouseMove(m_diagram.get(), c.move);
    QTest::mouseRelease(m_diagram.get(), c.button, {}, c.move);
    QCOMPARE(started.count(), int(c.started));
    QCOMPARE(reshaped.count(), c.reshaped);
    QCOMPARE(moved.count(), c.moved);
    QVERIFY(!CursorHidden());

    // What was reported is what the box holds, and tells.
    CompareTriangle(m_diagram->Triangle(), c.after);
    for (QSignalSpy* spy : {&reshaped, &moved})
        if (!spy->isEmpty())
            CompareTriangle(spy->last().at(0).value<CWindTriangle>(), c.after);
    QCOMPARE(Text(m_diagram.get(), QAccessible::Description), QString::fromLatin1(c.description));
    QVERIFY(std::abs(Value(m_diagram.get()).toDouble() - c.after.trueSpeed) < 1e-3);
}

// What comes while a button is held on kBeamReach's box.
enum DragEnd { kTriangleGiven, kBlankGiven };

void VectorDiagramTest::newTriangleEndsDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("end");
    QTest::newRow("corner drag, new triangle")
        << int(Qt::LeftButton) << QPoint(180, 240) << int(kTriangleGiven);
    QTest::newRow("corner drag, blank box")
        << int(Qt::LeftButton) << QPoint(180, 240) << int(kBlankGiven);
    QTest::newRow("whole move, new triangle")
        << int(Qt::RightButton) << QPoint(300, 300) << int(kTriangleGiven);
    QTest::newRow("whole move, blank box")
        << int(Qt::RightButton) << QPoint(300, 300) << int(kBlankGiven);
}

void VectorDiagramTest::newTriangleEndsDrag()
{
    QFETCH(int, button);
    QFETCH(QPoint, press);
    QFETCH(int, end);
    const auto mouseButton = Qt::MouseButton(button);

    m_diagram->SetTriangle(Triangle(kBeamReach));
    QSignalSpy reshaped(m_diagram.get(), &CVectorDiagram::TriangleReshaped);
    QSignalSpy moved(m_diagram.get(), &CVectorDiagram::TriangleMoved);
    QTest::mousePress(m_diagram.get(), mouseButton, {}, press);
    QVERIFY(CursorHidden());
    if (end == kTriangleGiven)
        m_diagram->SetTriangle(Triangle(kPortBeam));
    else
        m_diagram->Blank();
    // The drag is over: the cursor shows, and the mouse moves nothing.
    QVERIFY(!CursorHidden());
    QTest::mouseMove(m_diagram.get(), press + QPoint(20, -20));
    QTest::mouseRelease(m_diagram.get(), mouseButton, {}, press + QPoint(20, -20));
    QCOMPARE(reshaped.count(), 0);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!CursorHidden());
    QCOMPARE(m_diagram->IsBlank(), end == kBlankGiven);
    if (end == kTriangleGiven)
        CompareTriangle(m_diagram->Triangle(), kPortBeam);
}

QUORVANE_TEST_MAIN(VectorDiagramTest)
#include "VectorDiagramTest.moc"

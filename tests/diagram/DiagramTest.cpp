// The wind-triangle diagram of the real main window, driven by mouse events on the diagram box.
#include "TestMain.h"
#include "TestWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(SCornerPoint)

// For the messages of QVERIFY2, which evaluates them also when the check passes.
static QByteArray Describe(const SCornerPoint& point)
{
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y).toUtf8();
}

static char* toString(const SCornerPoint& point)
{
    return qstrdup(Describe(point).constData());
}

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 204, 0);
const QColor kYellow(255, 255, 0);
const QColor kTrueSectorBlue(0, 0, 250);

enum Corner { kBoat, kSpeed, kWind };

// How the side of the wind is set before the sectors are looked at.
enum SideSetup { kAtStart, kPortRadio, kWindOnBoatLine };

int Ratio(const QImage& image)
{
    return qRound(image.devicePixelRatio());
}

// True when every device pixel of the logical pixel has the colour.
bool AllAt(const QImage& image, const QPoint& logical, const QColor& colour)
{
    const int ratio = Ratio(image);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixelColor(logical * ratio + QPoint(dx, dy)) != colour)
                return false;
    return true;
}

// True when some device pixel within radius logical pixels of the point has the colour.
bool NearAt(const QImage& image, const QPoint& logical, const QColor& colour, int radius)
{
    const int ratio = Ratio(image);
    const QRect area(
        (logical - QPoint(radius, radius)) * ratio, QSize(2 * radius + 1, 2 * radius + 1) * ratio);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Degrees between straight up and the vector from one corner to another.
double AngleFromBow(const SCornerPoint& from, const SCornerPoint& to)
{
    return std::acos((to.y - from.y) / std::hypot(to.x - from.x, to.y - from.y)) * 180 / M_PI;
}

double Speed(const SCornerPoint& from, const SCornerPoint& to)
{
    return std::hypot(to.x - from.x, to.y - from.y) / 100;
}

} // namespace

class DiagramTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragBoundsPerScale_data();
    void dragBoundsPerScale();
    void figureColours_data();
    void figureColours();
    void sectorSide_data();
    void sectorSide();
    void sectorsAtTheEndsOfTheirRange_data();
    void sectorsAtTheEndsOfTheirRange();
    void pressBlanksAndReleaseRepaints();
    void hitTolerance_data();
    void hitTolerance();
    void handleReachAtEveryScale_data();
    void handleReachAtEveryScale();
    void openHandOverHandle();
    void cornerDrag_data();
    void cornerDrag();
    void sideRadiosFollowWindPoint();
    void wholeTriangleMove_data();
    void wholeTriangleMove();
    void dragLeavesNoTrails();
    void labelsFollowEachDragStep();
    void pressBeforeRepaint();
    void strayRightReleaseChangesNothing();
    void resizedDuringDrag();
    void cornerOutsideBoxNotDraggable();
    void scrolledBox();
    void grownBox();
    void pixelRatio();

private:
    CVectorDiagram* Diagram() const { return m_window.Diagram(); }
    const CWindTriangle& Model() const { return m_window.View()->Triangle(); }
    // A logical point in the box's pixels: x to the right, y upward from the bottom edge, the
    // box spanning the scale's extent both ways.
    QPoint BoxPoint(const SCornerPoint& logical) const;
    // The logical point that a press or move at the box pixel works with.
    SCornerPoint Landed(const QPoint& pixel) const;
    // Logical units across one pixel, up and across.
    double UnitsPerPixel() const;
    SCornerPoint CornerOf(int corner) const;

    void Press(Qt::MouseButton button, const QPoint& pixel);
    void Move(const QPoint& pixel);
    void Release(Qt::MouseButton button, const QPoint& pixel);
    void DragCorner(int corner, const QPoint& pixel);
    bool CursorHidden() const { return Diagram()->cursor().shape() == Qt::BlankCursor; }
    bool OpenHand() const { return Diagram()->cursor().shape() == Qt::OpenHandCursor; }
    // The pointer moved over the box with no button held.
    void Hover(const QPoint& pixel);
    // The centre of the yellow handle nearest the corner, as the box shows it.
    QPointF HandleCentre(int corner) const;

    // The box as it shows, after pending paints.
    QImage ShownBox() const;
    // The box as a drag shows it: the figure and its labels on the blank box.
    QImage DragPicture();
    double FieldValue(int id) const;
    QStringList FormState() const;
    void EnterValues(
        const char* vessel, const char* appSpeed, const char* appAngle, const char* heading = "0");

    // Pixels of the colour in the sector disc around the corner on one side (+1 right, -1
    // left) of its vertical that the painted box shows and a drag's picture leaves white.
    int SectorPixels(const QImage& painted, const QImage& dragged, const SCornerPoint& corner,
        const QColor& colour, int side) const;
    // The pixels a sector of the angle covers, in device pixels of the image.
    double SectorArea(const QImage& image, double degrees) const;
    // The fields as the corners give them, and the side radios as the wind point's side.
    void CheckFieldsFollowCorners() const;

    CTestWindow m_window;
    Qt::MouseButtons m_held;
};

void DiagramTest::init()
{
    m_window.Start();
    QApplication::processEvents();
}

void DiagramTest::cleanup()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        if (m_held & button)
            Release(button, Diagram()->rect().center());
    m_window.Stop();
}

QPoint DiagramTest::BoxPoint(const SCornerPoint& logical) const
{
    const double e = Model().m_extent;
    return {qRound(logical.x * Diagram()->width() / e),
        Diagram()->height() - qRound(logical.y * Diagram()->height() / e)};
}

SCornerPoint DiagramTest::Landed(const QPoint& pixel) const
{
    const double e = Model().m_extent;
    return {qRound(pixel.x() * e / Diagram()->width()),
        qRound((Diagram()->height() - pixel.y()) * e / Diagram()->height())};
}

double DiagramTest::UnitsPerPixel() const
{
    return double(Model().m_extent) / std::min(Diagram()->width(), Diagram()->height());
}

SCornerPoint DiagramTest::CornerOf(int corner) const
{
    return corner == kBoat ? Model().m_ptBoat
        : corner == kSpeed ? Model().m_ptSpeed
                           : Model().m_ptWind;
}

void DiagramTest::Press(Qt::MouseButton button, const QPoint& pixel)
{
    QTest::mousePress(Diagram(), button, {}, pixel);
    m_held |= button;
}

void DiagramTest::Move(const QPoint& pixel)
{
    QTest::mouseMove(Diagram(), pixel);
}

void DiagramTest::Release(Qt::MouseButton button, const QPoint& pixel)
{
    QTest::mouseRelease(Diagram(), button, {}, pixel);
    m_held &= ~button;
}

void DiagramTest::DragCorner(int corner, const QPoint& pixel)
{
    const QPoint from = BoxPoint(CornerOf(corner));
    Press(Qt::LeftButton, from);
    Move((from + pixel) / 2);
    Move(pixel);
    Release(Qt::LeftButton, pixel);
}

QImage DiagramTest::ShownBox() const
{
    QApplication::processEvents();
    return Diagram()->grab().toImage();
}

QImage DiagramTest::DragPicture()
{
    const QPoint boat = BoxPoint(Model().m_ptBoat);
    Press(Qt::LeftButton, boat);
    const QImage picture = ShownBox();
    Release(Qt::LeftButton, boat);
    return picture;
}

double DiagramTest::FieldValue(int id) const
{
    QString text = m_window.Field(id)->text();
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : qQNaN();
}

QStringList DiagramTest::FormState() const
{
    QStringList state = m_window.FieldTexts();
    for (int id : {IDC_PORT, IDC_STARBOARD, IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40})
        state << (m_window.Button(id)->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    return state;
}

void DiagramTest::EnterValues(
    const char* vessel, const char* appSpeed, const char* appAngle, const char* heading)
{
    const std::pair<int, const char*> inputs[] = {{IDC_VESSEL_SPEED, vessel},
        {IDC_HEADING, heading}, {IDC_APP_SPEED, appSpeed}, {IDC_APP_ANGLE, appAngle}};
    for (const auto& [id, text] : inputs) {
        m_window.Field(id)->selectAll();
        QTest::keyClicks(m_window.Field(id), QString::fromLatin1(text));
    }
    QTest::mouseClick(m_window.Button(IDC_COMPUTE), Qt::LeftButton);
}

int DiagramTest::SectorPixels(const QImage& painted, const QImage& dragged,
    const SCornerPoint& corner, const QColor& colour, int side) const
{
    const QPoint centre = BoxPoint(corner);
    const int rx = BoxPoint({200, 0}).x() - BoxPoint({0, 0}).x();
    const int ry = BoxPoint({0, 0}).y() - BoxPoint({0, 200}).y();
    const int ratio = Ratio(painted);
    int count = 0;
    for (int y = centre.y() - ry; y <= centre.y() + ry; ++y) {
        for (int x = centre.x() - rx; x <= centre.x() + rx; ++x) {
            const QPoint pixel(x, y);
            const double dx = double(x - centre.x()) / rx, dy = double(y - centre.y()) / ry;
            if (dx * dx + dy * dy > 1 || side * (x - centre.x()) <= 3
                || !painted.rect().contains(pixel * ratio))
                continue;
            for (int sy = 0; sy < ratio; ++sy) {
                for (int sx = 0; sx < ratio; ++sx) {
                    const QPoint device = pixel * ratio + QPoint(sx, sy);
                    count += painted.pixelColor(device) == colour
                        && dragged.pixelColor(device) == kWhite;
                }
            }
        }
    }
    return count;
}

double DiagramTest::SectorArea(const QImage& image, double degrees) const
{
    const double rx = BoxPoint({200, 0}).x() - BoxPoint({0, 0}).x();
    const double ry = BoxPoint({0, 0}).y() - BoxPoint({0, 200}).y();
    const int ratio = Ratio(image);
    return degrees / 360 * M_PI * rx * ry * ratio * ratio;
}

void DiagramTest::CheckFieldsFollowCorners() const
{
    const SCornerPoint a = Model().m_ptBoat;
    const SCornerPoint b = Model().m_ptSpeed;
    const SCornerPoint c = Model().m_ptWind;
    QVERIFY(std::abs(FieldValue(IDC_VESSEL_SPEED) - (b.y - a.y) / 100.0) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_APP_SPEED) - Speed(a, c)) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_TRUE_SPEED) - Speed(b, c)) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_APP_ANGLE) - AngleFromBow(a, c)) <= 0.51);
    QVERIFY(std::abs(FieldValue(IDC_TRUE_ANGLE) - AngleFromBow(b, c)) <= 0.51);
    QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("000"));
    QVERIFY(!m_window.Field(IDC_TRUE_DIR)->text().isEmpty());
    QCOMPARE(m_window.Button(IDC_PORT)->isChecked(), c.x < a.x);
    QCOMPARE(m_window.Button(IDC_STARBOARD)->isChecked(), c.x > a.x);
}

void DiagramTest::dragBoundsPerScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("bounds");
    QTest::newRow("10 knots") << 0 << int(IDC_SCALE_10) << QStringLiteral("140 880 960 220");
    QTest::newRow("20 knots") << 1 << int(IDC_SCALE_20) << QStringLiteral("280 1980 1920 220");
    QTest::newRow("30 knots") << 2 << int(IDC_SCALE_30) << QStringLiteral("420 3080 2880 220");
    QTest::newRow("40 knots") << 3 << int(IDC_SCALE_40) << QStringLiteral("560 4180 3840 220");
}

void DiagramTest::dragBoundsPerScale()
{
    QFETCH(int, scale);
    QFETCH(int, radio);
    QFETCH(QString, bounds);

    EnterValues("3", "5", "60");
    QCOMPARE(Model().m_scale, 0);
    QTest::mouseClick(m_window.Button(radio), Qt::LeftButton);
    QCOMPARE(Model().m_scale, scale);
    QCOMPARE(Model().m_extent, 1100 * (scale + 1));

    // A press far from every corner starts no drag.
    const int e = Model().m_extent;
    const QPoint corner = BoxPoint({e - e / 20, e - e / 20});
    Press(Qt::LeftButton, corner);
    QVERIFY(!CursorHidden());
    Release(Qt::LeftButton, corner);

    // The wind point dragged far up-left and far down-right stops on the bounds' corners.
    const int far = 3 * e;
    DragCorner(kWind, BoxPoint({-far, far}));
    const SCornerPoint upLeft = Model().m_ptWind;
    DragCorner(kWind, BoxPoint({far, -far}));
    const SCornerPoint downRight = Model().m_ptWind;
    QCOMPARE(
        QStringLiteral("%1 %2 %3 %4").arg(upLeft.x).arg(upLeft.y).arg(downRight.x).arg(downRight.y),
        bounds);
}

void DiagramTest::figureColours_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QColor>("colour");
    for (bool dragging : {false, true}) {
        const char* mode = dragging ? "inverted on white" : "painted";
        QTest::addRow("%s: boat speed", mode) << dragging << int(kBoat) << int(kSpeed) << kRed;
        QTest::addRow("%s: true wind", mode) << dragging << int(kSpeed) << int(kWind) << kBlue;
        QTest::addRow("%s: apparent wind", mode) << dragging << int(kWind) << int(kBoat) << kGreen;
        // A vector from a corner to itself stands for the corner's handle.
        QTest::addRow("%s: boat handle", mode) << dragging << int(kBoat) << int(kBoat) << kYellow;
        QTest::addRow("%s: speed handle", mode)
            << dragging << int(kSpeed) << int(kSpeed) << kYellow;
        QTest::addRow("%s: wind handle", mode) << dragging << int(kWind) << int(kWind) << kYellow;
    }
}

void DiagramTest::figureColours()
{
    QFETCH(bool, dragging);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QColor, colour);

    if (dragging) {
        Press(Qt::LeftButton, BoxPoint(Model().m_ptWind));
        QVERIFY(CursorHidden());
    }
    const QImage box = ShownBox();
    const QPoint a = BoxPoint(CornerOf(from));
    const QPoint b = BoxPoint(CornerOf(to));
    if (from == to) {
        QVERIFY(AllAt(box, a, colour));
        return;
    }
    // A label written over the vector may hide it at one of the samples.
    int found = 0;
    QStringList missed;
    for (double t : {0.3, 0.4, 0.5, 0.6, 0.7}) {
        const QPoint p = a + (b - a) * t;
        if (NearAt(box, p, colour, 1))
            ++found;
        else
            missed << QString::number(t);
    }
    QVERIFY2(found >= 4, qPrintable(QStringLiteral("missed at %1").arg(missed.join(", "))));
}

void DiagramTest::sectorSide_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("side");
    // +1 right of the corner, -1 left, 0 nowhere.
    QTest::addColumn<int>("sectorSide");
    QTest::newRow("starboard") << int(kAtStart) << 1 << 1;
    QTest::newRow("port") << int(kPortRadio) << 0 << -1;
    QTest::newRow("centre line") << int(kWindOnBoatLine) << 2 << 0;
}

void DiagramTest::sectorSide()
{
    QFETCH(int, setup);
    QFETCH(int, side);
    QFETCH(int, sectorSide);

    if (setup == kPortRadio) {
        QTest::mouseClick(m_window.Button(IDC_PORT), Qt::LeftButton);
        QVERIFY(Model().m_ptWind.x < Model().m_ptBoat.x);
    } else if (setup == kWindOnBoatLine) {
        const QPoint column = BoxPoint({900, 600});
        DragCorner(kBoat, column);
        DragCorner(kWind, QPoint(column.x(), BoxPoint({0, 1300}).y()));
        QCOMPARE(Model().m_ptWind.x, Model().m_ptBoat.x);
    }
    QCOMPARE(Model().m_side, side);

    const QImage box = ShownBox();
    const QImage dragged = DragPicture();
    const SCornerPoint a = Model().m_ptBoat;
    const SCornerPoint b = Model().m_ptSpeed;
    const struct
    {
        const char* name;
        SCornerPoint corner;
        QColor colour;
        double degrees;
    } sectors[] = {{"true wind", b, kTrueSectorBlue, AngleFromBow(b, Model().m_ptWind)},
        {"apparent wind", a, kGreen, AngleFromBow(a, Model().m_ptWind)}};
    for (const auto& sector : sectors) {
        for (int where : {-1, 1}) {
            const int found = SectorPixels(box, dragged, sector.corner, sector.colour, where);
            const QByteArray what = QByteArray(sector.name) + (where < 0 ? " left: " : " right: ")
                + QByteArray::number(found);
            if (where == sectorSide)
                QVERIFY2(found > 0.4 * SectorArea(box, sector.degrees), what.constData());
            else
                QVERIFY2(found == 0, what.constData());
        }
    }
}

void DiagramTest::sectorsAtTheEndsOfTheirRange_data()
{
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("appAngle");
    QTest::addColumn<bool>("port");
    QTest::addColumn<int>("scale"); // a radio clicked after Compute, or 0
    QTest::addColumn<bool>("halfTurn"); // both angles 180 degrees, else a degree or two at most
    // At the scale Compute picks, and on the 40-knot box, whose sectors are the smallest.
    for (int scale : {0, int(IDC_SCALE_40)}) {
        const char* box = scale ? "40 knots" : "computed scale";
        QTest::addRow("1 degree to starboard, %s", box)
            << "5" << "0" << "1" << false << scale << false;
        QTest::addRow("0.5 degrees to port, %s", box)
            << "5" << "359.4" << "0.5" << true << scale << false;
        QTest::addRow("dead ahead to starboard, %s", box)
            << "5" << "0" << "0" << false << scale << false;
        QTest::addRow("dead ahead to port, %s", box) << "5" << "0" << "0" << true << scale << false;
        QTest::addRow("at rest, dead ahead, %s", box)
            << "0" << "0" << "0" << true << scale << false;
        QTest::addRow("from astern to starboard, %s", box)
            << "3" << "0" << "180" << false << scale << true;
        QTest::addRow("from astern to port, %s", box)
            << "3" << "0" << "180" << true << scale << true;
    }
}

void DiagramTest::sectorsAtTheEndsOfTheirRange()
{
    QFETCH(QString, vessel);
    QFETCH(QString, heading);
    QFETCH(QString, appAngle);
    QFETCH(bool, port);
    QFETCH(int, scale);
    QFETCH(bool, halfTurn);

    EnterValues(qPrintable(vessel), "10", qPrintable(appAngle), qPrintable(heading));
    QTest::mouseClick(m_window.Button(port ? IDC_PORT : IDC_STARBOARD), Qt::LeftButton);
    if (scale)
        QTest::mouseClick(m_window.Button(scale), Qt::LeftButton);
    if (halfTurn)
        QVERIFY(Model().m_appAngle == 180 && Model().m_trueAngle > 179.9);
    else
        QVERIFY(Model().m_appAngle < 2 && Model().m_trueAngle < 3);

    const QImage box = ShownBox();
    const QImage dragged = DragPicture();
    const int windSide = port ? -1 : 1;
    for (const auto& [corner, colour] :
        {std::pair {Model().m_ptSpeed, kTrueSectorBlue}, std::pair {Model().m_ptBoat, kGreen}}) {
        for (int side : {-1, 1}) {
            const int found = SectorPixels(box, dragged, corner, colour, side);
            const QByteArray what = QStringLiteral("%1 pixels of %2 at (%3, %4), side %5")
                                        .arg(found)
                                        .arg(colour.name())
                                        .arg(corner.x)
                                        .arg(corner.y)
                                        .arg(side)
                                        .toUtf8();
            // A half disc on the wind's side; a sector of a degree or two, never a disc.
            if (halfTurn && side == windSide)
                QVERIFY2(found > 0.4 * SectorArea(box, 180), what.constData());
            else if (halfTurn)
                QVERIFY2(found == 0, what.constData());
            else
                QVERIFY2(found <= SectorArea(box, 5), what.constData());
        }
    }
}

void DiagramTest::pressBlanksAndReleaseRepaints()
{
    const QImage before = ShownBox();
    const QImage dragged = DragPicture();
    const auto sectorsShown = [&](const QImage& box) {
        return SectorPixels(box, dragged, Model().m_ptSpeed, kTrueSectorBlue, 1)
            + SectorPixels(box, dragged, Model().m_ptBoat, kGreen, 1);
    };
    // The sectors' pixels of the painted box are white in the drag's picture.
    QVERIFY(sectorsShown(before) > 0);
    QVERIFY(!CursorHidden());

    // Off the handles: no drag, nothing redrawn, the cursor stays.
    const QPoint offHandles = BoxPoint({1500, 400});
    Press(Qt::LeftButton, offHandles);
    QVERIFY(!CursorHidden());
    QCOMPARE(ShownBox(), before);
    Release(Qt::LeftButton, offHandles);

    QSignalSpy reshaped(Diagram(), &CVectorDiagram::TriangleReshaped);
    QSignalSpy moved(Diagram(), &CVectorDiagram::TriangleMoved);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint at = button == Qt::LeftButton ? BoxPoint(Model().m_ptBoat) : offHandles;
        Press(button, at);
        QImage box = ShownBox();
        QCOMPARE(box, dragged);
        QVERIFY(AllAt(box, BoxPoint(Model().m_ptBoat), kYellow));
        QVERIFY(AllAt(box, BoxPoint({1500, 400}), kWhite));
        QVERIFY(CursorHidden());

        Release(button, at);
        box = ShownBox();
        QCOMPARE(box, before);
        QVERIFY(!CursorHidden());
    }
    // Pressed and released in place: nothing reshaped or moved.
    QCOMPARE(reshaped.count(), 0);
    QCOMPARE(moved.count(), 0);
}

void DiagramTest::hitTolerance_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("direction");
    QTest::newRow("boat, x") << int(kBoat) << QPoint(1, 0);
    QTest::newRow("boat, y") << int(kBoat) << QPoint(0, -1);
    QTest::newRow("speed, x") << int(kSpeed) << QPoint(-1, 0);
    QTest::newRow("wind, y") << int(kWind) << QPoint(0, 1);
}

void DiagramTest::hitTolerance()
{
    QFETCH(int, corner);
    QFETCH(QPoint, direction);

    // Walk away from the corner a pixel at a time: the handle is taken, and the cursor hidden
    // for the drag, while the press lies less than 50 units off, or less than the units of 8
    // pixels where they are more, and no longer from there on.
    const SCornerPoint target = CornerOf(corner);
    const QPoint centre = BoxPoint(target);
    const double e = Model().m_extent;
    const int reachX = std::max(50, qRound(8 * e / Diagram()->width()));
    const int reachY = std::max(50, qRound(8 * e / Diagram()->height()));
    bool sawHit = false, sawMiss = false;
    for (int step = 0; step < 30; ++step) {
        const QPoint at = centre + direction * step;
        const SCornerPoint landed = Landed(at);
        const bool within
            = std::abs(landed.x - target.x) < reachX && std::abs(landed.y - target.y) < reachY;
        Press(Qt::LeftButton, at);
        QCOMPARE(CursorHidden(), within);
        Release(Qt::LeftButton, at);
        QVERIFY(!CursorHidden());
        QCOMPARE(CornerOf(corner), target);
        sawHit |= within;
        sawMiss |= !within;
    }
    QVERIFY(sawHit && sawMiss);
}

QPointF DiagramTest::HandleCentre(int corner) const
{
    const QImage box = ShownBox();
    const int ratio = Ratio(box);
    const QPoint near = BoxPoint(CornerOf(corner)) * ratio;
    // The handle's pixels within a handle's reach of the corner's place.
    QPointF sum;
    int count = 0;
    for (int y = near.y() - 12 * ratio; y <= near.y() + 12 * ratio; ++y)
        for (int x = near.x() - 12 * ratio; x <= near.x() + 12 * ratio; ++x)
            if (box.rect().contains(x, y) && box.pixelColor(x, y) == kYellow) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
    return count ? sum / count / ratio : QPointF(-1, -1);
}

void DiagramTest::Hover(const QPoint& pixel)
{
    QMouseEvent move(QEvent::MouseMove, pixel, Diagram()->mapToGlobal(pixel), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Diagram(), &move);
}

void DiagramTest::handleReachAtEveryScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("corner");
    const char* names[] = {"boat", "speed", "wind"};
    for (int scale = 0; scale < 4; ++scale)
        for (int corner : {kBoat, kSpeed, kWind})
            QTest::addRow("%d knots, %s", 10 * (scale + 1), names[corner])
                << kScaleRadios[scale] << corner;
}

void DiagramTest::handleReachAtEveryScale()
{
    QFETCH(int, scale);
    QFETCH(int, corner);

    // Small enough for 10 knots; the larger scales are chosen after it.
    EnterValues("5", "9.2", "49");
    QTest::mouseClick(m_window.Button(scale), Qt::LeftButton);
    QVERIFY(m_window.Button(scale)->isChecked());
    const QPointF centre = HandleCentre(corner);
    QVERIFY2(centre.x() >= 0, "no handle drawn at the corner");
    const SCornerPoint target = CornerOf(corner);

    // Six pixels off the handle's centre, either way on either axis, take it.
    for (const QPoint offset :
        {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6), QPoint(6, 6), QPoint(-6, -6)}) {
        const QPoint at = (centre + offset).toPoint();
        Press(Qt::LeftButton, at);
        QVERIFY2(CursorHidden(),
            qPrintable(QString("not taken at %1, %2 off").arg(offset.x()).arg(offset.y())));
        Release(Qt::LeftButton, at);
        QCOMPARE(CornerOf(corner), target);
    }
}

void DiagramTest::openHandOverHandle()
{
    const QPoint wind = HandleCentre(kWind).toPoint();
    const QPoint away = Diagram()->rect().center() + QPoint(0, Diagram()->height() / 3);
    Hover(away);
    QVERIFY(!OpenHand());
    Hover(wind + QPoint(5, -5));
    QVERIFY(OpenHand());
    // Hidden while dragging, the open hand again over the handle let go.
    Press(Qt::LeftButton, wind);
    QVERIFY(CursorHidden());
    Move(wind + QPoint(4, 4));
    QVERIFY(CursorHidden());
    Release(Qt::LeftButton, wind + QPoint(4, 4));
    QVERIFY(OpenHand());
    Hover(away);
    QVERIFY(!OpenHand());
    QVERIFY(!CursorHidden());
    // A blank box has no handles.
    Hover(wind + QPoint(4, 4));
    QVERIFY(OpenHand());
    m_window.Field(IDC_HEADING)->setFocus();
    QTest::keyClicks(m_window.Field(IDC_HEADING), QStringLiteral("5"));
    QVERIFY(!OpenHand());
    Hover(wind + QPoint(4, 3));
    QVERIFY(!OpenHand());
}

void DiagramTest::cornerDrag_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<SCornerPoint>("target");
    QTest::addColumn<SCornerPoint>("boat");
    QTest::addColumn<SCornerPoint>("speed");
    QTest::addColumn<SCornerPoint>("wind");
    // Targets far outside the box end exactly on the bounds (x 280..1920, y 220..1980).
    QTest::addColumn<bool>("exact");
    const SCornerPoint a {600, 600}, b {600, 1500}, c {1300, 1200};
    const int far = 9000;

    QTest::newRow("boat moves, speed point follows")
        << int(kBoat) << SCornerPoint {900, 500} << SCornerPoint {900, 500}
        << SCornerPoint {900, 1400} << c << false;
    QTest::newRow("boat far up-left: sideways only")
        << int(kBoat) << SCornerPoint {-far, far} << SCornerPoint {280, 600}
        << SCornerPoint {280, 1500} << c << true;
    QTest::newRow("boat far down-right")
        << int(kBoat) << SCornerPoint {far, -far} << SCornerPoint {1920, 220}
        << SCornerPoint {1920, 1120} << c << true;
    QTest::newRow("speed up, x kept")
        << int(kSpeed) << SCornerPoint {800, 1800} << a << SCornerPoint {600, 1800} << c << false;
    QTest::newRow("speed below boat: stops 50 above it")
        << int(kSpeed) << SCornerPoint {400, 300} << a << SCornerPoint {600, 650} << c << true;
    QTest::newRow("speed far up") << int(kSpeed) << SCornerPoint {600, far} << a
                                  << SCornerPoint {600, 1980} << c << true;
    QTest::newRow("wind moves") << int(kWind) << SCornerPoint {1000, 1700} << a << b
                                << SCornerPoint {1000, 1700} << false;
    QTest::newRow("wind far up-left, to port")
        << int(kWind) << SCornerPoint {-far, far} << a << b << SCornerPoint {280, 1980} << true;
    QTest::newRow("wind far down-right")
        << int(kWind) << SCornerPoint {far, -far} << a << b << SCornerPoint {1920, 220} << true;
}

void DiagramTest::cornerDrag()
{
    QFETCH(int, corner);
    QFETCH(SCornerPoint, target);
    QFETCH(SCornerPoint, boat);
    QFETCH(SCornerPoint, speed);
    QFETCH(SCornerPoint, wind);
    QFETCH(bool, exact);

    const SCornerPoint startBoat = Model().m_ptBoat;
    const SCornerPoint startSpeed = Model().m_ptSpeed;
    const SCornerPoint startWind = Model().m_ptWind;
    const int boatSpeedLength = startSpeed.y - startBoat.y;
    const QPoint from = BoxPoint(CornerOf(corner));
    const QPoint to = BoxPoint(target);
    QSignalSpy reshaped(Diagram(), &CVectorDiagram::TriangleReshaped);
    Press(Qt::LeftButton, from);
    QVERIFY(CursorHidden());
    for (int step = 1; step <= 4; ++step) {
        Move(from + (to - from) * step / 4);
        // Each step reports the triangle it shows, and the form takes it.
        QCOMPARE(reshaped.count(), step);
        const auto reported = reshaped.last().at(0).value<CWindTriangle>();
        for (const auto& [shown, held] : {std::pair {reported.m_ptBoat, Model().m_ptBoat},
                 std::pair {reported.m_ptSpeed, Model().m_ptSpeed},
                 std::pair {reported.m_ptWind, Model().m_ptWind}})
            QCOMPARE(shown, held);
        QCOMPARE(reported.m_trueSpeed, Model().m_trueSpeed);
        const SCornerPoint a = Model().m_ptBoat;
        const SCornerPoint b = Model().m_ptSpeed;
        const SCornerPoint c = Model().m_ptWind;
        for (const SCornerPoint& p : {a, b, c})
            QVERIFY2(
                p.x >= 280 && p.x <= 1920 && p.y >= 220 && p.y <= 1980, Describe(p).constData());
        switch (corner) {
        case kBoat:
            QCOMPARE(b.x, a.x);
            QCOMPARE(b.y - a.y, boatSpeedLength);
            QCOMPARE(c, startWind);
            break;
        case kSpeed:
            QCOMPARE(a, startBoat);
            QCOMPARE(b.x, startSpeed.x);
            QVERIFY(b.y >= a.y + 50);
            QCOMPARE(c, startWind);
            break;
        default:
            QCOMPARE(a, startBoat);
            QCOMPARE(b, startSpeed);
        }
        CheckFieldsFollowCorners();
        if (QTest::currentTestFailed())
            return;
    }
    Release(Qt::LeftButton, to);
    QVERIFY(!CursorHidden());

    if (exact) {
        QCOMPARE(Model().m_ptBoat, boat);
        QCOMPARE(Model().m_ptSpeed, speed);
        QCOMPARE(Model().m_ptWind, wind);
        return;
    }
    // In the box a target lands within the rounding of a pixel.
    const int slack = int(UnitsPerPixel()) + 1;
    for (const auto& [actual, expected] : {std::pair {Model().m_ptBoat, boat},
             std::pair {Model().m_ptSpeed, speed}, std::pair {Model().m_ptWind, wind}})
        QVERIFY2(
            std::abs(actual.x - expected.x) <= slack && std::abs(actual.y - expected.y) <= slack,
            Describe(actual).constData());
}

void DiagramTest::sideRadiosFollowWindPoint()
{
    // Put the boat on a pixel column, so that the wind point can be moved exactly onto it.
    const QPoint column = BoxPoint({900, 600});
    DragCorner(kBoat, column);
    const int boatX = Model().m_ptBoat.x;

    const QPoint from = BoxPoint(Model().m_ptWind);
    Press(Qt::LeftButton, from);
    const int y = from.y();
    const struct
    {
        int x;
        int side;
        bool port, starboard;
    } steps[] = {{column.x() - 30, 0, true, false}, {column.x(), 2, false, false},
        {column.x() + 30, 1, false, true}, {column.x(), 2, false, false},
        {column.x() - 1, 0, true, false}};
    for (const auto& step : steps) {
        Move(QPoint(step.x, y));
        QCOMPARE(Model().m_ptBoat.x, boatX);
        QCOMPARE(Model().m_ptWind.x == boatX, step.side == 2);
        QCOMPARE(Model().m_side, step.side);
        QCOMPARE(m_window.Button(IDC_PORT)->isChecked(), step.port);
        QCOMPARE(m_window.Button(IDC_STARBOARD)->isChecked(), step.starboard);
    }
    Release(Qt::LeftButton, QPoint(steps[4].x, y));
}

void DiagramTest::wholeTriangleMove_data()
{
    QTest::addColumn<SCornerPoint>("delta");
    QTest::addColumn<bool>("movesX");
    QTest::addColumn<bool>("movesY");
    // Start corners (600, 600), (600, 1500), (1300, 1200); bounds x 280..1920, y 220..1980.
    QTest::newRow("free") << SCornerPoint {150, 250} << true << true;
    QTest::newRow("against the right edge: only y") << SCornerPoint {700, 150} << false << true;
    QTest::newRow("against the left edge: only y") << SCornerPoint {-400, -150} << false << true;
    QTest::newRow("against the top edge: only x") << SCornerPoint {150, 600} << true << false;
    QTest::newRow("against the bottom edge: only x") << SCornerPoint {-150, -500} << true << false;
    QTest::newRow("into a corner: nothing") << SCornerPoint {700, 600} << false << false;
}

void DiagramTest::wholeTriangleMove()
{
    QFETCH(SCornerPoint, delta);
    QFETCH(bool, movesX);
    QFETCH(bool, movesY);

    const QStringList form = FormState();
    const SCornerPoint start[] = {Model().m_ptBoat, Model().m_ptSpeed, Model().m_ptWind};
    const QPoint from = BoxPoint({1000, 1000});
    const QPoint to = BoxPoint({1000 + delta.x, 1000 + delta.y});
    QSignalSpy reshaped(Diagram(), &CVectorDiagram::TriangleReshaped);
    QSignalSpy moved(Diagram(), &CVectorDiagram::TriangleMoved);
    Press(Qt::RightButton, from);
    QVERIFY(CursorHidden());
    Move(to);
    QCOMPARE(FormState(), form);
    QCOMPARE(reshaped.count(), 0);
    QCOMPARE(moved.count(), movesX || movesY ? 1 : 0);

    const SCornerPoint shift {Landed(to).x - Landed(from).x, Landed(to).y - Landed(from).y};
    for (int i = 0; i < 3; ++i) {
        const SCornerPoint expected {
            start[i].x + (movesX ? shift.x : 0), start[i].y + (movesY ? shift.y : 0)};
        QCOMPARE(CornerOf(i), expected);
    }
    Release(Qt::RightButton, to);
    QVERIFY(!CursorHidden());
    QCOMPARE(FormState(), form);
}

void DiagramTest::dragLeavesNoTrails()
{
    // Wander with the wind point, across the boat's line and back.
    const QPoint from = BoxPoint(Model().m_ptWind);
    Press(Qt::LeftButton, from);
    const QPoint end = BoxPoint({1100, 1700});
    for (const SCornerPoint& p : {SCornerPoint {1500, 900}, SCornerPoint {400, 1300},
             SCornerPoint {300, 500}, SCornerPoint {1700, 1900}, SCornerPoint {900, 1000}})
        Move(BoxPoint(p));
    Move(end);
    const QImage dragged = ShownBox();
    Release(Qt::LeftButton, end);
    QVERIFY(ShownBox() != dragged);

    // A fresh press there draws the figure once on the blank box: the same picture.
    Press(Qt::LeftButton, end);
    QVERIFY(CursorHidden());
    const QImage fresh = ShownBox();
    QVERIFY(AllAt(fresh, BoxPoint(Model().m_ptWind), kYellow));
    QCOMPARE(dragged, fresh);
    Release(Qt::LeftButton, end);
}

void DiagramTest::labelsFollowEachDragStep()
{
    // After every single move, the labels show the values of the figure drawn at that step,
    // which the fields show too: the picture equals a fresh drawing of the same triangle.
    QPoint at = BoxPoint(Model().m_ptWind);
    for (const SCornerPoint& p : {SCornerPoint {1400, 1100}, SCornerPoint {1450, 1650},
             SCornerPoint {500, 1300}, SCornerPoint {1800, 300}}) {
        Press(Qt::LeftButton, at);
        at = BoxPoint(p);
        Move(at);
        CheckFieldsFollowCorners();
        const QImage dragged = ShownBox();
        Release(Qt::LeftButton, at);
        Press(Qt::LeftButton, at);
        QVERIFY(CursorHidden());
        QVERIFY2(ShownBox() == dragged, Describe(p).constData());
        Release(Qt::LeftButton, at);
    }
}

void DiagramTest::pressBeforeRepaint()
{
    // Release and press again before the box has been repainted, as in a double click: the
    // pending repaint must not paint over the drag's picture.
    const QPoint at = BoxPoint(Model().m_ptWind);
    Press(Qt::LeftButton, at);
    const QImage dragPicture = ShownBox();
    Release(Qt::LeftButton, at);
    Press(Qt::LeftButton, at);
    QVERIFY(CursorHidden());
    QCOMPARE(ShownBox(), dragPicture);

    // And the drag goes on cleanly from there.
    const QPoint to = at + QPoint(-30, -20);
    Move(to);
    const QImage dragged = ShownBox();
    Release(Qt::LeftButton, to);
    ShownBox();
    Press(Qt::LeftButton, to);
    QCOMPARE(ShownBox(), dragged);
    Release(Qt::LeftButton, to);
}

void DiagramTest::strayRightReleaseChangesNothing()
{
    // A right release with no right press of its own: nothing is drawn, and the cursor's
    // display count stays, so that the next drag still hides it.
    const QImage before = ShownBox();
    for (int i = 0; i < 2; ++i)
        QTest::mouseRelease(Diagram(), Qt::RightButton, {}, BoxPoint({1500, 400}));
    QCOMPARE(ShownBox(), before);
    QVERIFY(!CursorHidden());

    const QPoint wind = BoxPoint(Model().m_ptWind);
    Press(Qt::LeftButton, wind);
    QVERIFY(CursorHidden());
    Release(Qt::LeftButton, wind);
    QVERIFY(!CursorHidden());
    QCOMPARE(ShownBox(), before);
}

void DiagramTest::resizedDuringDrag()
{
    // The box drawn at another size while a corner is dragged: the drag goes on at the new
    // size, and its picture is that of a fresh drag there.
    Press(Qt::LeftButton, BoxPoint(Model().m_ptWind));
    Move(BoxPoint({1400, 1300}));
    Diagram()->resize(Diagram()->size() + QSize(60, 40));
    ShownBox();
    const QPoint at = BoxPoint({1500, 1100});
    Move(at);
    QCOMPARE(Model().m_ptWind, Landed(at));
    const QImage dragged = ShownBox();
    QCOMPARE(dragged.size(), Diagram()->size() * Ratio(dragged));
    Release(Qt::LeftButton, at);
    Press(Qt::LeftButton, at);
    QCOMPARE(ShownBox(), dragged);
    Release(Qt::LeftButton, at);
}

void DiagramTest::cornerOutsideBoxNotDraggable()
{
    // A beam wind of 38.41 knots puts the wind point one unit past the 40-knot box's right
    // edge, at the height of the boat point.
    EnterValues("5", "38.41", "90");
    QCOMPARE(Model().m_scale, 3);
    QCOMPARE(Model().m_ptWind, (SCornerPoint {4401, 220}));

    QSignalSpy reshaped(Diagram(), &CVectorDiagram::TriangleReshaped);
    const QPoint edge(Diagram()->width() - 1, BoxPoint(Model().m_ptWind).y());
    QVERIFY(std::abs(Landed(edge).x - Model().m_ptWind.x) < 50);
    Press(Qt::LeftButton, edge);
    QVERIFY(!CursorHidden());
    Move(edge - QPoint(40, 20));
    Release(Qt::LeftButton, edge - QPoint(40, 20));
    QCOMPARE(reshaped.count(), 0);
    QCOMPARE(Model().m_ptWind, (SCornerPoint {4401, 220}));

    // The corners inside the box drag as ever.
    DragCorner(kBoat, BoxPoint({900, 900}));
    QCOMPARE(reshaped.count(), 2);
    QCOMPARE(Model().m_ptWind, (SCornerPoint {4401, 220}));
    QVERIFY(Model().m_ptBoat.x != 560);
}

void DiagramTest::scrolledBox()
{
    CMainFrame* frame = m_window.App().MainFrame();
    frame->resize(300, 200);
    QApplication::processEvents();
    QVERIFY(m_window.View()->horizontalScrollBar()->isVisible());
    QVERIFY(m_window.View()->verticalScrollBar()->isVisible());

    // Scroll the wind handle into sight.
    QWidget* viewport = m_window.View()->viewport();
    const QPoint wind = BoxPoint(Model().m_ptWind);
    const QPoint inForm = Diagram()->mapTo(m_window.View()->Form(), wind);
    m_window.View()->horizontalScrollBar()->setValue(inForm.x() - viewport->width() / 2);
    m_window.View()->verticalScrollBar()->setValue(inForm.y() - viewport->height() / 2);
    const QPoint scroll(m_window.View()->horizontalScrollBar()->value(),
        m_window.View()->verticalScrollBar()->value());
    QVERIFY(scroll.x() > 0 && scroll.y() > 0);
    QCOMPARE(Diagram()->mapTo(viewport, wind), inForm - scroll);
    QVERIFY(AllAt(viewport->grab().toImage(), inForm - scroll, kYellow));

    // Through the window, as the window system delivers them: the press lands on the handle.
    QWindow* window = frame->windowHandle();
    const QPoint atWindow = Diagram()->mapTo(frame, wind);
    QTest::mousePress(window, Qt::LeftButton, {}, atWindow);
    QVERIFY(CursorHidden());
    const QPoint to = atWindow + QPoint(-25, 15);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCOMPARE(Model().m_ptWind, Landed(wind + QPoint(-25, 15)));
    QVERIFY(AllAt(viewport->grab().toImage(), inForm - scroll + QPoint(-25, 15), kYellow));
}

void DiagramTest::grownBox()
{
    CMainFrame* frame = m_window.App().MainFrame();
    const QRect home = Diagram()->geometry();
    QWidget* hint = m_window.Control(IDC_DRAG_HINT);
    const int hintGap = hint->geometry().top() - home.bottom();
    const QRect vessel = m_window.Field(IDC_VESSEL_SPEED)->geometry();
    const QFont formFont = m_window.View()->Form()->font();

    frame->resize(1400, 1000);
    QApplication::processEvents();
    const QRect grown = Diagram()->geometry();
    // Square, from the same corner, as large as the room beside the form allows.
    QCOMPARE(grown.topLeft(), home.topLeft());
    QCOMPARE(grown.width(), grown.height());
    QVERIFY2(grown.width() > 2 * home.width(), qPrintable(QString::number(grown.width())));
    const QRect room = m_window.View()->Form()->rect();
    QVERIFY(grown.right() < room.right());
    QVERIFY(hint->geometry().bottom() < room.bottom());
    QCOMPARE(hint->geometry().top() - grown.bottom(), hintGap);
    QCOMPARE(hint->geometry().center().x(), grown.center().x());
    QCOMPARE(m_window.Field(IDC_VESSEL_SPEED)->geometry(), vessel);
    QVERIFY(!m_window.View()->horizontalScrollBar()->isVisible());
    // The labels grow with it, the drag and its hit area too.
    QVERIFY(Diagram()->font().pointSizeF() > 2 * formFont.pointSizeF());
    QCOMPARE(ShownBox().size(), grown.size() * qRound(Diagram()->devicePixelRatioF()));
    const SCornerPoint wind = Model().m_ptWind;
    const QPoint offCorner = BoxPoint({wind.x + 45, wind.y - 45});
    Press(Qt::LeftButton, offCorner);
    QVERIFY(CursorHidden());
    Release(Qt::LeftButton, offCorner);
    const QPoint to = BoxPoint({wind.x - 300, wind.y + 200});
    DragCorner(kWind, to);
    QCOMPARE(Model().m_ptWind, Landed(to));
    QVERIFY(std::abs(Landed(to).x - (wind.x - 300)) <= UnitsPerPixel());
    CheckFieldsFollowCorners();

    // And back to the default size of the box.
    frame->resize(frame->sizeHint());
    QApplication::processEvents();
    QCOMPARE(Diagram()->geometry(), home);
    QCOMPARE(hint->geometry().top() - home.bottom(), hintGap);
    QCOMPARE(Diagram()->font().pointSizeF(), formFont.pointSizeF());
}

void DiagramTest::pixelRatio()
{
    const int ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qRound(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble())
        : 1;
    const QImage shown = ShownBox();
    QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
    QCOMPARE(shown.size(), Diagram()->size() * ratio);

    for (int corner : {kBoat, kSpeed, kWind}) {
        const QPoint at = BoxPoint(CornerOf(corner));
        QVERIFY(AllAt(ShownBox(), at, kYellow));
        Press(Qt::LeftButton, at);
        QVERIFY(CursorHidden());
        QVERIFY(AllAt(ShownBox(), at, kYellow));
        Release(Qt::LeftButton, at);
    }
}

QUORVANE_TEST_MAIN(DiagramTest)
#include "DiagramTest.moc"

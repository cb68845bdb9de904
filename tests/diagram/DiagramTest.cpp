// The wind-triangle diagram of the real main window, driven by mouse events on the form page.
#include "app/MainFrame.h"
#include "app/QuorvaneApp.h"
#include "diagram/BoxMapping.h"
#include "form/QuorvaneView.h"
#include "res/ControlIds.h"
#include "tests/gui/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(CCornerPoint)

// For the messages of QVERIFY2, which evaluates them also when the check passes.
static QByteArray Describe(const CCornerPoint& point)
{
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y).toUtf8();
}

static char* toString(const CCornerPoint& point)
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

constexpr int kTextFields[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE,
    IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};

QString BoundsText(const CLogicalRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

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

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t
        = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Degrees between straight up and the vector from one corner to another.
double AngleFromBow(const CCornerPoint& from, const CCornerPoint& to)
{
    return std::acos((to.y - from.y) / std::hypot(to.x - from.x, to.y - from.y)) * 180 / M_PI;
}

double Speed(const CCornerPoint& from, const CCornerPoint& to)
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

    void mapping_data();
    void mapping();
    void dragBoundsPerScale_data();
    void dragBoundsPerScale();
    void figureColours_data();
    void figureColours();
    void sectorSide_data();
    void sectorSide();
    void pressBlanksAndReleaseRepaints();
    void hitTolerance_data();
    void hitTolerance();
    void cornerDrag_data();
    void cornerDrag();
    void sideRadiosFollowWindPoint();
    void wholeTriangleMove_data();
    void wholeTriangleMove();
    void dragLeavesNoTrails();
    void pressBeforeRepaint();
    void scrolledBox();
    void pixelRatio();

private:
    CBoxMapping FormMapping() const;
    CBoxMapping ImageMapping() const;
    QPoint FormPoint(const CCornerPoint& logical) const { return FormMapping().ToDevice(logical); }
    QPoint ImagePoint(const CCornerPoint& logical) const
    {
        return ImageMapping().ToDevice(logical);
    }
    // The logical point that a press or move at the form pixel works with.
    CCornerPoint Landed(const QPoint& form) const { return FormMapping().ToLogical(form); }
    CCornerPoint& CornerOf(int corner) const;

    void Press(Qt::MouseButton button, const QPoint& form);
    void Move(const QPoint& form);
    void Release(Qt::MouseButton button, const QPoint& form);
    void DragCorner(int corner, const QPoint& form);

    // The box as the form shows it, after pending paints.
    QImage ShownBox() const;
    QLineEdit* Field(int id) const { return static_cast<QLineEdit*>(m_view->GetDlgItem(id)); }
    QAbstractButton* Button(int id) const
    {
        return static_cast<QAbstractButton*>(m_view->GetDlgItem(id));
    }
    double FieldValue(int id) const;
    QStringList FormState() const;
    void EnterSmallTriangle();

    // Within margin pixels of a vector, a handle or a label.
    bool NearFigure(const QPoint& pixel, int margin) const;
    // Pixels of the colour in the sector disc around the corner on one side (+1 right, -1
    // left) of its vertical, away from vectors, handles and labels.
    int SectorPixels(
        const QImage& image, const CCornerPoint& corner, const QColor& colour, int side) const;
    // The pixels a sector of the angle covers, in device pixels of the image.
    double SectorArea(const QImage& image, double degrees) const;
    // The fields as the corners give them, and the side radios as the wind point's side.
    void CheckFieldsFollowCorners() const;

    std::unique_ptr<CQuorvaneApp> m_app;
    CQuorvaneView* m_view = nullptr;
    Qt::MouseButtons m_held;
};

void DiagramTest::init()
{
    m_app = std::make_unique<CQuorvaneApp>();
    QVERIFY(m_app->InitInstance(QString()));
    m_view = m_app->View();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->MainFrame()));
    QApplication::processEvents();
}

void DiagramTest::cleanup()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        if (m_held & button)
            Release(button, m_view->m_boxHome.center());
    m_view = nullptr;
    m_app.reset();
}

CBoxMapping DiagramTest::FormMapping() const
{
    return CBoxMapping(m_view->m_boxHome.topLeft(), m_view->m_boxHome.size(), m_view->m_extent);
}

CBoxMapping DiagramTest::ImageMapping() const
{
    return CBoxMapping(QPoint(0, 0), m_view->m_boxHome.size(), m_view->m_extent);
}

CCornerPoint& DiagramTest::CornerOf(int corner) const
{
    return corner == kBoat ? m_view->m_ptBoat
        : corner == kSpeed ? m_view->m_ptSpeed
                           : m_view->m_ptWind;
}

void DiagramTest::Press(Qt::MouseButton button, const QPoint& form)
{
    QTest::mousePress(m_view->Form(), button, {}, form);
    m_held |= button;
}

void DiagramTest::Move(const QPoint& form)
{
    QTest::mouseMove(m_view->Form(), form);
}

void DiagramTest::Release(Qt::MouseButton button, const QPoint& form)
{
    QTest::mouseRelease(m_view->Form(), button, {}, form);
    m_held &= ~button;
}

void DiagramTest::DragCorner(int corner, const QPoint& form)
{
    const QPoint from = FormPoint(CornerOf(corner));
    Press(Qt::LeftButton, from);
    Move((from + form) / 2);
    Move(form);
    Release(Qt::LeftButton, form);
}

QImage DiagramTest::ShownBox() const
{
    QApplication::processEvents();
    const QImage form = m_view->Form()->grab().toImage();
    const int ratio = Ratio(form);
    QImage box
        = form.copy(QRect(m_view->m_boxHome.topLeft() * ratio, m_view->m_boxHome.size() * ratio));
    box.setDevicePixelRatio(ratio);
    return box;
}

double DiagramTest::FieldValue(int id) const
{
    QString text = Field(id)->text();
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : qQNaN();
}

QStringList DiagramTest::FormState() const
{
    QStringList state;
    for (int id : kTextFields)
        state << Field(id)->text();
    for (int id : {IDC_PORT, IDC_STARBOARD, IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40})
        state << (Button(id)->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    return state;
}

void DiagramTest::EnterSmallTriangle()
{
    const std::pair<int, const char*> inputs[] = {
        {IDC_VESSEL_SPEED, "3"}, {IDC_HEADING, "0"}, {IDC_APP_SPEED, "5"}, {IDC_APP_ANGLE, "60"}};
    for (const auto& [id, text] : inputs) {
        Field(id)->selectAll();
        QTest::keyClicks(Field(id), QString::fromLatin1(text));
    }
    QTest::mouseClick(Button(IDC_COMPUTE), Qt::LeftButton);
}

bool DiagramTest::NearFigure(const QPoint& pixel, int margin) const
{
    const QPointF p(pixel);
    const QPointF a = ImagePoint(m_view->m_ptBoat);
    const QPointF b = ImagePoint(m_view->m_ptSpeed);
    const QPointF c = ImagePoint(m_view->m_ptWind);
    if (DistanceToSegment(p, a, b) <= margin || DistanceToSegment(p, b, c) <= margin
        || DistanceToSegment(p, c, a) <= margin)
        return true;
    const double handle = ImageMapping().WidthToDevice(30) + margin;
    for (const QPointF& corner : {a, b, c})
        if (std::hypot(p.x() - corner.x(), p.y() - corner.y()) <= handle)
            return true;
    for (const CVectorLabel& label : m_view->m_labels)
        if (label.cell.adjusted(-margin, -margin, margin, margin).contains(pixel))
            return true;
    return false;
}

int DiagramTest::SectorPixels(
    const QImage& image, const CCornerPoint& corner, const QColor& colour, int side) const
{
    const QPoint centre = ImagePoint(corner);
    const int rx = ImageMapping().WidthToDevice(200);
    const int ry = ImageMapping().ToDevice(0, 0).y() - ImageMapping().ToDevice(0, 200).y();
    const int ratio = Ratio(image);
    int count = 0;
    for (int y = centre.y() - ry; y <= centre.y() + ry; ++y) {
        for (int x = centre.x() - rx; x <= centre.x() + rx; ++x) {
            const QPoint pixel(x, y);
            const double dx = double(x - centre.x()) / rx, dy = double(y - centre.y()) / ry;
            if (dx * dx + dy * dy > 1 || side * (x - centre.x()) <= 3
                || !image.rect().contains(pixel * ratio) || NearFigure(pixel, 3))
                continue;
            for (int sy = 0; sy < ratio; ++sy)
                for (int sx = 0; sx < ratio; ++sx)
                    count += image.pixelColor(pixel * ratio + QPoint(sx, sy)) == colour;
        }
    }
    return count;
}

double DiagramTest::SectorArea(const QImage& image, double degrees) const
{
    const double rx = ImageMapping().WidthToDevice(200);
    const double ry = ImageMapping().ToDevice(0, 0).y() - ImageMapping().ToDevice(0, 200).y();
    const int ratio = Ratio(image);
    return degrees / 360 * M_PI * rx * ry * ratio * ratio;
}

void DiagramTest::CheckFieldsFollowCorners() const
{
    const CCornerPoint& a = m_view->m_ptBoat;
    const CCornerPoint& b = m_view->m_ptSpeed;
    const CCornerPoint& c = m_view->m_ptWind;
    QVERIFY(std::abs(FieldValue(IDC_VESSEL_SPEED) - (b.y - a.y) / 100.0) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_APP_SPEED) - Speed(a, c)) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_TRUE_SPEED) - Speed(b, c)) <= 0.051);
    QVERIFY(std::abs(FieldValue(IDC_APP_ANGLE) - AngleFromBow(a, c)) <= 0.51);
    QVERIFY(std::abs(FieldValue(IDC_TRUE_ANGLE) - AngleFromBow(b, c)) <= 0.51);
    QCOMPARE(Field(IDC_HEADING)->text(), QStringLiteral("000"));
    QVERIFY(!Field(IDC_TRUE_DIR)->text().isEmpty());
    QCOMPARE(Button(IDC_PORT)->isChecked(), c.x < a.x);
    QCOMPARE(Button(IDC_STARBOARD)->isChecked(), c.x > a.x);
}

void DiagramTest::mapping_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<QSize>("size");
    for (int extent : {1100, 2200, 3300, 4400})
        for (const QSize& size : {QSize(444, 418), QSize(301, 177)})
            QTest::addRow("%d on %dx%d", extent, size.width(), size.height()) << extent << size;
}

void DiagramTest::mapping()
{
    QFETCH(int, extent);
    QFETCH(QSize, size);
    const QPoint offset(37, 15);
    const CBoxMapping mapping(offset, size, extent);

    QCOMPARE(mapping.ToDevice(0, 0), offset + QPoint(0, size.height()));
    QCOMPARE(mapping.ToDevice(extent, extent), offset + QPoint(size.width(), 0));
    QCOMPARE(mapping.ToLogical(offset + QPoint(0, size.height())), (CCornerPoint {0, 0}));
    QCOMPARE(mapping.ToLogical(offset + QPoint(size.width(), 0)), (CCornerPoint {extent, extent}));
    // A larger y lies higher.
    QVERIFY(mapping.ToDevice(10, extent / 2).y() < mapping.ToDevice(10, extent / 2 - 50).y());

    // Every pixel of the box comes back from its logical point.
    for (int i = 0; i <= std::max(size.width(), size.height()); ++i) {
        const QPoint pixel = offset + QPoint(std::min(i, size.width()), std::min(i, size.height()));
        QCOMPARE(mapping.ToDevice(mapping.ToLogical(pixel)), pixel);
    }
    // A logical point comes back within the rounding of one pixel.
    const double slackX = 0.5 * extent / size.width() + 0.5;
    const double slackY = 0.5 * extent / size.height() + 0.5;
    for (int x = 0; x <= extent; x += 7) {
        const CCornerPoint p {x, extent - x};
        const CCornerPoint back = mapping.ToLogical(mapping.ToDevice(p));
        QVERIFY2(std::abs(back.x - p.x) <= slackX && std::abs(back.y - p.y) <= slackY,
            Describe(p).constData());
    }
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

    EnterSmallTriangle();
    QCOMPARE(m_view->m_scale, 0);
    QTest::mouseClick(Button(radio), Qt::LeftButton);
    QCOMPARE(m_view->m_scale, scale);
    QCOMPARE(m_view->m_extent, 1100 * (scale + 1));

    // A press far from every corner prepares the mapping and starts no drag.
    const int e = m_view->m_extent;
    Press(Qt::LeftButton, FormPoint({e - e / 20, e - e / 20}));
    QCOMPARE(m_view->m_dragMode, 0);
    QCOMPARE(BoundsText(m_view->m_dragBounds), bounds);
    Release(Qt::LeftButton, FormPoint({e - e / 20, e - e / 20}));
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
        Press(Qt::LeftButton, FormPoint(m_view->m_ptWind));
        QCOMPARE(m_view->m_dragMode, int(CQuorvaneView::kDragWind));
    }
    const QImage box = ShownBox();
    const QPoint a = ImagePoint(CornerOf(from));
    const QPoint b = ImagePoint(CornerOf(to));
    if (from == to) {
        QVERIFY(AllAt(box, a, colour));
        return;
    }
    int sampled = 0;
    for (double t : {0.3, 0.4, 0.5, 0.6, 0.7}) {
        const QPoint p = a + (b - a) * t;
        bool nearLabel = false;
        for (const CVectorLabel& label : m_view->m_labels)
            nearLabel |= label.cell.adjusted(-3, -3, 3, 3).contains(p);
        if (nearLabel)
            continue;
        ++sampled;
        QVERIFY2(NearAt(box, p, colour, 1), qPrintable(QStringLiteral("at %1").arg(t)));
    }
    QVERIFY(sampled >= 3);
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
        QTest::mouseClick(Button(IDC_PORT), Qt::LeftButton);
        QVERIFY(m_view->m_ptWind.x < m_view->m_ptBoat.x);
    } else if (setup == kWindOnBoatLine) {
        const QPoint column = FormPoint({900, 600});
        DragCorner(kBoat, column);
        DragCorner(kWind, QPoint(column.x(), FormPoint({0, 1300}).y()));
        QCOMPARE(m_view->m_ptWind.x, m_view->m_ptBoat.x);
    }
    QCOMPARE(m_view->m_side, side);

    const QImage box = ShownBox();
    const CCornerPoint& a = m_view->m_ptBoat;
    const CCornerPoint& b = m_view->m_ptSpeed;
    const struct
    {
        const char* name;
        CCornerPoint corner;
        QColor colour;
        double degrees;
    } sectors[] = {{"true wind", b, kTrueSectorBlue, AngleFromBow(b, m_view->m_ptWind)},
        {"apparent wind", a, kGreen, AngleFromBow(a, m_view->m_ptWind)}};
    for (const auto& sector : sectors) {
        for (int where : {-1, 1}) {
            const int found = SectorPixels(box, sector.corner, sector.colour, where);
            const QByteArray what = QByteArray(sector.name) + (where < 0 ? " left: " : " right: ")
                + QByteArray::number(found);
            if (where == sectorSide)
                QVERIFY2(found > 0.4 * SectorArea(box, sector.degrees), what.constData());
            else
                QVERIFY2(found == 0, what.constData());
        }
    }
}

void DiagramTest::pressBlanksAndReleaseRepaints()
{
    const auto sectorsShown = [this](const QImage& box) {
        return SectorPixels(box, m_view->m_ptSpeed, kTrueSectorBlue, 1)
            + SectorPixels(box, m_view->m_ptBoat, kGreen, 1);
    };
    QVERIFY(sectorsShown(ShownBox()) > 0);
    QVERIFY(m_view->Form()->cursor().shape() != Qt::BlankCursor);

    // Off the handles: no drag, nothing redrawn, the cursor stays.
    const QImage before = ShownBox();
    const QPoint offHandles = FormPoint({1500, 400});
    Press(Qt::LeftButton, offHandles);
    QCOMPARE(m_view->m_dragMode, 0);
    QCOMPARE(ShownBox(), before);
    QVERIFY(m_view->Form()->cursor().shape() != Qt::BlankCursor);
    Release(Qt::LeftButton, offHandles);

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint at = button == Qt::LeftButton ? FormPoint(m_view->m_ptBoat) : offHandles;
        Press(button, at);
        QImage box = ShownBox();
        QCOMPARE(sectorsShown(box), 0);
        QVERIFY(AllAt(box, ImagePoint(m_view->m_ptBoat), kYellow));
        QVERIFY(AllAt(box, ImagePoint({1500, 400}), kWhite));
        QCOMPARE(m_view->Form()->cursor().shape(), Qt::BlankCursor);

        Release(button, at);
        box = ShownBox();
        QVERIFY(sectorsShown(box) > 0);
        QCOMPARE(box, before);
        QVERIFY(m_view->Form()->cursor().shape() != Qt::BlankCursor);
        QCOMPARE(m_view->m_dragMode, 0);
        QCOMPARE(m_view->m_panning, 0);
    }
}

void DiagramTest::hitTolerance_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("direction");
    QTest::newRow("boat, x") << int(kBoat) << int(CQuorvaneView::kDragBoat) << QPoint(1, 0);
    QTest::newRow("boat, y") << int(kBoat) << int(CQuorvaneView::kDragBoat) << QPoint(0, -1);
    QTest::newRow("speed, x") << int(kSpeed) << int(CQuorvaneView::kDragSpeed) << QPoint(-1, 0);
    QTest::newRow("wind, y") << int(kWind) << int(CQuorvaneView::kDragWind) << QPoint(0, 1);
}

void DiagramTest::hitTolerance()
{
    QFETCH(int, corner);
    QFETCH(int, mode);
    QFETCH(QPoint, direction);

    // Walk away from the corner a pixel at a time: the handle is taken while the press lies
    // less than 50 units off, and no longer from there on.
    const CCornerPoint target = CornerOf(corner);
    const QPoint centre = FormPoint(target);
    bool sawHit = false, sawMiss = false;
    for (int step = 0; step < 30; ++step) {
        const QPoint at = centre + direction * step;
        const CCornerPoint landed = Landed(at);
        const bool within
            = std::abs(landed.x - target.x) < 50 && std::abs(landed.y - target.y) < 50;
        Press(Qt::LeftButton, at);
        QCOMPARE(m_view->m_dragMode, within ? mode : 0);
        Release(Qt::LeftButton, at);
        QCOMPARE(CornerOf(corner), target);
        sawHit |= within;
        sawMiss |= !within;
    }
    QVERIFY(sawHit && sawMiss);
}

void DiagramTest::cornerDrag_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<CCornerPoint>("target");
    QTest::addColumn<CCornerPoint>("boat");
    QTest::addColumn<CCornerPoint>("speed");
    QTest::addColumn<CCornerPoint>("wind");
    // Targets far outside the box end exactly on the bounds (x 280..1920, y 220..1980).
    QTest::addColumn<bool>("exact");
    const CCornerPoint a {600, 600}, b {600, 1500}, c {1300, 1200};
    const int far = 9000;

    QTest::newRow("boat moves, speed point follows")
        << int(kBoat) << CCornerPoint {900, 500} << CCornerPoint {900, 500}
        << CCornerPoint {900, 1400} << c << false;
    QTest::newRow("boat far up-left: sideways only")
        << int(kBoat) << CCornerPoint {-far, far} << CCornerPoint {280, 600}
        << CCornerPoint {280, 1500} << c << true;
    QTest::newRow("boat far down-right")
        << int(kBoat) << CCornerPoint {far, -far} << CCornerPoint {1920, 220}
        << CCornerPoint {1920, 1120} << c << true;
    QTest::newRow("speed up, x kept")
        << int(kSpeed) << CCornerPoint {800, 1800} << a << CCornerPoint {600, 1800} << c << false;
    QTest::newRow("speed below boat: stops 50 above it")
        << int(kSpeed) << CCornerPoint {400, 300} << a << CCornerPoint {600, 650} << c << true;
    QTest::newRow("speed far up") << int(kSpeed) << CCornerPoint {600, far} << a
                                  << CCornerPoint {600, 1980} << c << true;
    QTest::newRow("wind moves") << int(kWind) << CCornerPoint {1000, 1700} << a << b
                                << CCornerPoint {1000, 1700} << false;
    QTest::newRow("wind far up-left, to port")
        << int(kWind) << CCornerPoint {-far, far} << a << b << CCornerPoint {280, 1980} << true;
    QTest::newRow("wind far down-right")
        << int(kWind) << CCornerPoint {far, -far} << a << b << CCornerPoint {1920, 220} << true;
}

void DiagramTest::cornerDrag()
{
    QFETCH(int, corner);
    QFETCH(CCornerPoint, target);
    QFETCH(CCornerPoint, boat);
    QFETCH(CCornerPoint, speed);
    QFETCH(CCornerPoint, wind);
    QFETCH(bool, exact);

    // An edited input empties the true wind outputs; every drag step writes all fields again.
    Field(IDC_HEADING)->selectAll();
    QTest::keyClicks(Field(IDC_HEADING), QStringLiteral("123"));
    QVERIFY(Field(IDC_TRUE_SPEED)->text().isEmpty());

    const CCornerPoint startBoat = m_view->m_ptBoat;
    const CCornerPoint startSpeed = m_view->m_ptSpeed;
    const CCornerPoint startWind = m_view->m_ptWind;
    const int boatSpeedLength = startSpeed.y - startBoat.y;
    const QPoint from = FormPoint(CornerOf(corner));
    const QPoint to = FormPoint(target);
    Press(Qt::LeftButton, from);
    QCOMPARE(m_view->m_dragMode, corner == kBoat ? 1 : corner == kSpeed ? 3 : 2);
    for (int step = 1; step <= 4; ++step) {
        Move(from + (to - from) * step / 4);
        const CCornerPoint& a = m_view->m_ptBoat;
        const CCornerPoint& b = m_view->m_ptSpeed;
        const CCornerPoint& c = m_view->m_ptWind;
        for (const CCornerPoint& p : {a, b, c})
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
    QCOMPARE(m_view->m_dragMode, 0);

    if (exact) {
        QCOMPARE(m_view->m_ptBoat, boat);
        QCOMPARE(m_view->m_ptSpeed, speed);
        QCOMPARE(m_view->m_ptWind, wind);
        return;
    }
    // In the box a target lands within the rounding of a pixel.
    const int slack = m_view->m_extent / m_view->m_boxHome.height() + 1;
    for (const auto& [actual, expected] : {std::pair {m_view->m_ptBoat, boat},
             std::pair {m_view->m_ptSpeed, speed}, std::pair {m_view->m_ptWind, wind}})
        QVERIFY2(
            std::abs(actual.x - expected.x) <= slack && std::abs(actual.y - expected.y) <= slack,
            Describe(actual).constData());
}

void DiagramTest::sideRadiosFollowWindPoint()
{
    // Put the boat on a pixel column, so that the wind point can be moved exactly onto it.
    const QPoint column = FormPoint({900, 600});
    DragCorner(kBoat, column);
    const int boatX = m_view->m_ptBoat.x;

    const QPoint from = FormPoint(m_view->m_ptWind);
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
        QCOMPARE(m_view->m_ptBoat.x, boatX);
        QCOMPARE(m_view->m_ptWind.x == boatX, step.side == 2);
        QCOMPARE(m_view->m_side, step.side);
        QCOMPARE(Button(IDC_PORT)->isChecked(), step.port);
        QCOMPARE(Button(IDC_STARBOARD)->isChecked(), step.starboard);
    }
    Release(Qt::LeftButton, QPoint(steps[4].x, y));
}

void DiagramTest::wholeTriangleMove_data()
{
    QTest::addColumn<CCornerPoint>("delta");
    QTest::addColumn<bool>("movesX");
    QTest::addColumn<bool>("movesY");
    // Start corners (600, 600), (600, 1500), (1300, 1200); bounds x 280..1920, y 220..1980.
    QTest::newRow("free") << CCornerPoint {150, 250} << true << true;
    QTest::newRow("against the right edge: only y") << CCornerPoint {700, 150} << false << true;
    QTest::newRow("against the left edge: only y") << CCornerPoint {-400, -150} << false << true;
    QTest::newRow("against the top edge: only x") << CCornerPoint {150, 600} << true << false;
    QTest::newRow("against the bottom edge: only x") << CCornerPoint {-150, -500} << true << false;
    QTest::newRow("into a corner: nothing") << CCornerPoint {700, 600} << false << false;
}

void DiagramTest::wholeTriangleMove()
{
    QFETCH(CCornerPoint, delta);
    QFETCH(bool, movesX);
    QFETCH(bool, movesY);

    const QStringList form = FormState();
    const CCornerPoint start[] = {m_view->m_ptBoat, m_view->m_ptSpeed, m_view->m_ptWind};
    const QPoint from = FormPoint({1000, 1000});
    const QPoint to = FormPoint({1000 + delta.x, 1000 + delta.y});
    Press(Qt::RightButton, from);
    QCOMPARE(m_view->m_panning, 1);
    QCOMPARE(m_view->m_dragMode, 0);
    Move(to);
    QCOMPARE(FormState(), form);

    const CCornerPoint moved {Landed(to).x - Landed(from).x, Landed(to).y - Landed(from).y};
    for (int i = 0; i < 3; ++i) {
        const CCornerPoint expected {
            start[i].x + (movesX ? moved.x : 0), start[i].y + (movesY ? moved.y : 0)};
        QCOMPARE(CornerOf(i), expected);
    }
    Release(Qt::RightButton, to);
    QCOMPARE(m_view->m_panning, 0);
    QCOMPARE(FormState(), form);
}

void DiagramTest::dragLeavesNoTrails()
{
    // Wander with the wind point, across the boat's line and back, ending with two moves to
    // the same place so that the labels show that place's values.
    const QPoint from = FormPoint(m_view->m_ptWind);
    Press(Qt::LeftButton, from);
    const QPoint end = FormPoint({1100, 1700});
    for (const CCornerPoint& p : {CCornerPoint {1500, 900}, CCornerPoint {400, 1300},
             CCornerPoint {300, 500}, CCornerPoint {1700, 1900}, CCornerPoint {900, 1000}})
        Move(FormPoint(p));
    Move(end);
    Move(end);
    const QImage dragged = ShownBox();
    Release(Qt::LeftButton, end);
    QVERIFY(ShownBox() != dragged);

    // A fresh press there draws the figure once on the blank box: the same picture.
    Press(Qt::LeftButton, end);
    QCOMPARE(m_view->m_dragMode, int(CQuorvaneView::kDragWind));
    const QImage fresh = ShownBox();
    QVERIFY(AllAt(fresh, ImagePoint(m_view->m_ptWind), kYellow));
    QCOMPARE(dragged, fresh);
    Release(Qt::LeftButton, end);
}

void DiagramTest::pressBeforeRepaint()
{
    // Release and press again before the box has been repainted, as in a double click: the
    // pending repaint must not paint over the drag's picture.
    const QPoint at = FormPoint(m_view->m_ptWind);
    Press(Qt::LeftButton, at);
    const QImage dragPicture = ShownBox();
    Release(Qt::LeftButton, at);
    Press(Qt::LeftButton, at);
    QCOMPARE(m_view->m_dragMode, int(CQuorvaneView::kDragWind));
    QCOMPARE(ShownBox(), dragPicture);

    // And the drag goes on cleanly from there.
    const QPoint to = at + QPoint(-30, -20);
    Move(to);
    Move(to);
    const QImage dragged = ShownBox();
    Release(Qt::LeftButton, to);
    ShownBox();
    Press(Qt::LeftButton, to);
    QCOMPARE(ShownBox(), dragged);
    Release(Qt::LeftButton, to);
}

void DiagramTest::scrolledBox()
{
    CMainFrame* frame = m_app->MainFrame();
    frame->resize(300, 200);
    QApplication::processEvents();
    QVERIFY(m_view->horizontalScrollBar()->isVisible());
    QVERIFY(m_view->verticalScrollBar()->isVisible());

    // Scroll the wind handle into sight.
    const QPoint wind = FormPoint(m_view->m_ptWind);
    m_view->horizontalScrollBar()->setValue(wind.x() - m_view->viewport()->width() / 2);
    m_view->verticalScrollBar()->setValue(wind.y() - m_view->viewport()->height() / 2);
    const QPoint scroll = m_view->GetScrollPosition();
    QVERIFY(scroll.x() > 0 && scroll.y() > 0);
    QCOMPARE(m_view->m_boxRect, m_view->m_boxHome.translated(-scroll));
    QCOMPARE(m_view->m_boxOffset, m_view->m_boxOrigin - scroll);

    const QImage shown = m_view->viewport()->grab().toImage();
    QVERIFY(AllAt(shown, wind - scroll, kYellow));

    Press(Qt::LeftButton, wind);
    QCOMPARE(m_view->m_dragMode, int(CQuorvaneView::kDragWind));
    const QPoint to = wind + QPoint(-25, 15);
    Move(to);
    QCOMPARE(m_view->m_ptWind, Landed(to));
    Release(Qt::LeftButton, to);
    QVERIFY(AllAt(m_view->viewport()->grab().toImage(), to - scroll, kYellow));
}

void DiagramTest::pixelRatio()
{
    const int ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qRound(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble())
        : 1;
    ShownBox();
    const QImage& image = m_view->BoxImage();
    QCOMPARE(image.devicePixelRatio(), qreal(ratio));
    QCOMPARE(image.size(), m_view->m_boxRect.size() * ratio);

    const std::pair<int, int> handles[] = {{kBoat, CQuorvaneView::kDragBoat},
        {kSpeed, CQuorvaneView::kDragSpeed}, {kWind, CQuorvaneView::kDragWind}};
    for (const auto& [corner, mode] : handles) {
        const QPoint at = FormPoint(CornerOf(corner));
        QVERIFY(AllAt(m_view->BoxImage(), ImagePoint(CornerOf(corner)), kYellow));
        QVERIFY(AllAt(ShownBox(), ImagePoint(CornerOf(corner)), kYellow));
        Press(Qt::LeftButton, at);
        QCOMPARE(m_view->m_dragMode, mode);
        Release(Qt::LeftButton, at);
    }
}

QUORVANE_TEST_MAIN(DiagramTest)
#include "DiagramTest.moc"

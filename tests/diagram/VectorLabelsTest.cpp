// The diagram's five labels, written for triangles whose corners crowd the boat: no label lies over
// another, and no speed over the boat's outline, in the window's box and in a box grown with it.
#include "VectorLabels.h"
#include "BoxMapping.h"
#include "ControlIds.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"
#include "TestMain.h"
#include "WindTriangle.h"

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr CVectorLabels::Index kAll[] = {CVectorLabels::kBoatSpeed, CVectorLabels::kAppSpeed,
    CVectorLabels::kTrueSpeed, CVectorLabels::kTrueAngle, CVectorLabels::kAppAngle};
const char* const kNames[]
    = {"boat speed", "apparent speed", "true speed", "true angle", "apparent angle"};

// The pixels of a label's text, less the pixel kept round it for smoothed edges and a pixel of
// the rounding between logical units and pixels.
QRect Text(const SVectorLabel& label)
{
    return label.cell.adjusted(2, 2, -2, -2);
}

} // namespace

class VectorLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void labelsStandApart_data();
    void labelsStandApart();
    void everyCrowdedTriangle();

private:
    // Writes the labels of the triangle on a white box of the size; empty when they stand apart,
    // else which ones meet.
    QString Collisions(const SEnteredValues& entered, const QSize& box, const QFont& font) const;

    std::unique_ptr<CQuorvaneApp> m_app;
    QSize m_box;
    QFont m_font;
};

void VectorLabelsTest::initTestCase()
{
    // The box and the labels' font as the window has them.
    m_app = std::make_unique<CQuorvaneApp>();
    QVERIFY(m_app->InitInstance(QString()));
    const QWidget* diagram = m_app->View()->GetDlgItem(IDC_DIAGRAM_BOX);
    m_box = diagram->size();
    m_font = diagram->font();
}

void VectorLabelsTest::cleanupTestCase()
{
    m_app.reset();
}

QString VectorLabelsTest::Collisions(
    const SEnteredValues& entered, const QSize& box, const QFont& font) const
{
    CWindTriangle triangle;
    triangle.SolveEntered(entered);
    for (std::size_t i = 0; i < triangle.m_hullPoints.size(); ++i)
        triangle.m_hullPoints[i] = {triangle.m_ptBoat.x + CWindTriangle::m_hullOffsets[i].x,
            triangle.m_ptBoat.y + CWindTriangle::m_hullOffsets[i].y};
    const CBoxMapping mapping(QPoint(0, 0), box, triangle.m_extent);
    QImage image(box, QImage::Format_RGB32);
    image.fill(Qt::white);
    CVectorLabels labels;
    {
        QPainter painter(&image);
        labels.Draw(painter, mapping, triangle, font);
    }
    QPolygon hull;
    for (const SCornerPoint& point : triangle.m_hullPoints)
        hull << mapping.ToDevice(point);

    QStringList met;
    for (const CVectorLabels::Index index : kAll) {
        const QRect text = Text(labels.Label(index));
        for (const CVectorLabels::Index other : kAll)
            if (other > index && text.intersects(Text(labels.Label(other))))
                met << QStringLiteral("%1 over %2").arg(kNames[index], kNames[other]);
        const bool speed = index == CVectorLabels::kBoatSpeed || index == CVectorLabels::kAppSpeed
            || index == CVectorLabels::kTrueSpeed;
        if (speed && hull.intersects(QPolygon(text)))
            met << QStringLiteral("%1 over the boat").arg(kNames[index]);
    }
    return met.join(QStringLiteral(", "));
}

void VectorLabelsTest::labelsStandApart_data()
{
    QTest::addColumn<double>("boat");
    QTest::addColumn<double>("appSpeed");
    QTest::addColumn<double>("appAngle");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("grown"); // times the window's box
    for (int grown : {1, 2}) {
        QTest::addRow("at rest, x%d", grown) << 0.0 << 60.0 << 60.0 << 1 << grown;
        QTest::addRow("at rest to port, x%d", grown) << 0.0 << 12.0 << 45.0 << 0 << grown;
        QTest::addRow("running, x%d", grown) << 5.0 << 8.0 << 170.0 << 1 << grown;
        QTest::addRow("running to port, x%d", grown) << 4.0 << 8.0 << 160.0 << 0 << grown;
        QTest::addRow("slow upwind, x%d", grown) << 1.8 << 6.0 << 36.0 << 1 << grown;
        QTest::addRow("wind from astern, x%d", grown) << 3.0 << 10.0 << 180.0 << 1 << grown;
        QTest::addRow("wind from ahead, x%d", grown) << 1.0 << 8.0 << 0.0 << 1 << grown;
    }
}

void VectorLabelsTest::labelsStandApart()
{
    QFETCH(double, boat);
    QFETCH(double, appSpeed);
    QFETCH(double, appAngle);
    QFETCH(int, side);
    QFETCH(int, grown);

    QFont font = m_font;
    font.setPointSizeF(font.pointSizeF() * grown);
    const QString met = Collisions({appAngle, appSpeed, boat, 0, side}, m_box * grown, font);
    QVERIFY2(met.isEmpty(), qPrintable(met));
}

void VectorLabelsTest::everyCrowdedTriangle()
{
    // Slow boats and running ones in every wind that the box holds, at the window's size.
    int drawn = 0;
    QStringList failed;
    for (double boat : {0.0, 0.5, 1.0, 1.8, 3.0, 5.0}) {
        for (double appSpeed : {4.0, 8.0, 10.0, 25.0}) {
            for (double appAngle = 0; appAngle <= 180; appAngle += 10) {
                for (int side : {0, 1}) {
                    CWindTriangle triangle;
                    triangle.SolveEntered({appAngle, appSpeed, boat, 0, side});
                    if (!triangle.FitsBox())
                        continue;
                    ++drawn;
                    const QString met
                        = Collisions({appAngle, appSpeed, boat, 0, side}, m_box, m_font);
                    if (!met.isEmpty())
                        failed << QStringLiteral("%1 kn, %2 kn at %3 to %4: %5")
                                      .arg(boat)
                                      .arg(appSpeed)
                                      .arg(appAngle)
                                      .arg(side ? "starboard" : "port", met);
                }
            }
        }
    }
    QVERIFY(drawn > 600);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
}

QUORVANE_TEST_MAIN(VectorLabelsTest)
#include "VectorLabelsTest.moc"

// The mapping between the diagram's logical units and a box's pixels, and its exact inverse.
#include "BoxMapping.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

Q_DECLARE_METATYPE(SCornerPoint)

namespace {

QByteArray Describe(const SCornerPoint& point)
{
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y).toUtf8();
}

} // namespace

static char* toString(const SCornerPoint& point)
{
    return qstrdup(Describe(point).constData());
}

class BoxMappingTest : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
};

void BoxMappingTest::mapping_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<QSize>("size");
    for (int extent : {1100, 2200, 3300, 4400})
        for (const QSize& size : {QSize(444, 418), QSize(301, 177)})
            QTest::addRow("%d on %dx%d", extent, size.width(), size.height()) << extent << size;
}

void BoxMappingTest::mapping()
{
    QFETCH(int, extent);
    QFETCH(QSize, size);
    const QPoint offset(37, 15);
    const CBoxMapping mapping(offset, size, extent);

    QCOMPARE(mapping.ToDevice(0, 0), offset + QPoint(0, size.height()));
    QCOMPARE(mapping.ToDevice(extent, extent), offset + QPoint(size.width(), 0));
    QCOMPARE(mapping.ToLogical(offset + QPoint(0, size.height())), (SCornerPoint {0, 0}));
    QCOMPARE(mapping.ToLogical(offset + QPoint(size.width(), 0)), (SCornerPoint {extent, extent}));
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
        const SCornerPoint p {x, extent - x};
        const SCornerPoint back = mapping.ToLogical(mapping.ToDevice(p));
        QVERIFY2(std::abs(back.x - p.x) <= slackX && std::abs(back.y - p.y) <= slackY,
            Describe(p).constData());
    }
}

QTEST_GUILESS_MAIN(BoxMappingTest)
#include "BoxMappingTest.moc"

// The pictures of the windows at two device pixels to a pixel, as on a screen at 200 %: drawn
// from their SVG at that ratio, not a picture of one pixel to a pixel enlarged.
#include "TestMain.h"
#include "TestWindow.h"

#include "AboutDlg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The largest difference of a colour channel between two images of one size.
int Difference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            most = std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                std::abs(p.blue() - q.blue())});
        }
    return most;
}

// The SVG rendered straight into rect of an image of the widget's device pixels, on the
// background the widget shows it on.
QImage Rendered(const QString& svg, const QWidget* widget, const QRectF& rect, qreal ratio)
{
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(widget->palette().color(widget->backgroundRole()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    QSvgRenderer(svg).render(&painter, rect);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window.Start(); }
    void cleanup() { m_window.Stop(); }

    void logo();

private:
    CTestWindow m_window;
};

void PictureTest::logo()
{
    QWidget* logo = m_window.Control(IDC_LOGO);
    const qreal ratio = logo->devicePixelRatioF();
    QCOMPARE(ratio, 2.0);
    const QImage shown = logo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(logo->size()) * ratio).toSize());
    // Where the picture lies: at its own size of 216 x 59 or scaled down to fit, centred.
    QSizeF size(216, 59);
    if (size.width() > logo->width() || size.height() > logo->height())
        size.scale(logo->size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(), size);
    place.moveCenter(QRectF(logo->rect()).center());

    const QImage sharp = Rendered(QStringLiteral(":/quorvane/logo.svg"), logo, place, ratio);
    const QImage enlarged
        = Rendered(QStringLiteral(":/quorvane/logo.svg"), logo, place, 1)
              .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(Difference(shown, sharp) <= 8, qPrintable(QString::number(Difference(shown, sharp))));
    QVERIFY(Difference(shown, enlarged) > 64);
}

QUORVANE_TEST_MAIN(PictureTest)
#include "PictureTest.moc"

/*
 * Paints an SVG centred in a widget, directly by day and through a cached, recoloured image by
 * night. Both ways place it with PictureRect; the cache is redrawn when the size or pixel ratio
 * differs and dropped when the palette changes.
 */
#include "SvgPicture.h"

#include "AccessibleRole.h"
#include "ColorScheme.h"

#include <QEvent>
#include <QPainter>

CSvgPicture::CSvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_renderer(resource)
{
    SetAccessibleRole("CSvgPicture", QAccessible::Graphic);
}

QRectF CSvgPicture::PictureRect() const
{
    QSizeF picture = m_renderer.defaultSize();
    // Shrinks only: a 200 by 100 picture in a 100 by 100 widget becomes 100 by 50.
    if (picture.width() > width() || picture.height() > height())
        picture.scale(size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(), picture);
    place.moveCenter(QRectF(rect()).center());
    return place;
}

void CSvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (SColorScheme::For(palette()).mode == SColorScheme::Mode::kNight) {
        painter.drawImage(QPoint(0, 0), NightPicture());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, PictureRect());
}

void CSvgPicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_night = QImage();
    QWidget::changeEvent(event);
}

const QImage& CSvgPicture::NightPicture()
{
    const qreal ratio = devicePixelRatioF();
    if (m_night.size() == size() * ratio && m_night.devicePixelRatio() == ratio)
        return m_night;
    m_night = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter below work in widget coordinates, as PictureRect does.
    m_night.setDevicePixelRatio(ratio);
    m_night.fill(Qt::transparent);
    {
        QPainter painter(&m_night);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&painter, PictureRect());
    }
    // The darker a pixel, the brighter its red: the logo's dark letters on its light sky turn
    // into red letters on black.
    for (int y = 0; y < m_night.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_night.scanLine(y));
        for (int x = 0; x < m_night.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Premultiplied grey never exceeds alpha, so red stays between 0 and alpha: opaque
            // black gives 191, opaque white and clear pixels 0.
            const int red = (alpha - qGray(line[x])) * 3 / 4;
            line[x] = qRgba(red, red / 8, 0, alpha);
        }
    }
    return m_night;
}

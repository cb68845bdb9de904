/*
 * Renders an SVG resource into a centred rectangle that is worked out anew at each paint, so it
 * follows the widget's size.
 */
#include "SvgPicture.h"

#include "AccessibleRole.h"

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
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, PictureRect());
}

/*
 * Draws a line edit's panel by way of the shared QPixmapCache: the first paint of a given look
 * renders it into a pixmap, and later paints copy that until the cache drops it. Other primitives
 * go straight to the base style.
 */
#include "FieldStyle.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFrame>

CFieldStyle::CFieldStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle)
{ }

void CFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    // What tells two panels apart has to be in this key, or one field would be given the other's
    // picture.
    const QString key = QString::asprintf("quorvane-field-%dx%d@%g-%x-%d-%x-%llx",
        frame->rect.width(), frame->rect.height(), ratio, uint(frame->state), frame->lineWidth,
        uint(frame->features), static_cast<unsigned long long>(frame->palette.cacheKey()));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        // The pixmap is sized in device pixels: 100 x 20 at a ratio of 2 takes 200 x 40.
        panel = QPixmap(frame->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter panelPainter(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &panelPainter, widget);
        panelPainter.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(frame->rect.topLeft(), panel);
}

/*
 * Paints a label's text cut to its width. The cut is worked out afresh at each painting, so it
 * follows a resize, and a minimum width of one ellipsis lets a layout squeeze the label.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QStyle>

QSize CElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")),
        QLabel::minimumSizeHint().height()};
}

QString CElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void CElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
        ShownText(), foregroundRole());
}

#pragma once

#include <QProxyStyle>

// The style of the form's fields: the application's own, with the panel of a field drawn once for
// each size, state and palette and copied from then on. Its antialiased frame costs more than
// the rest of a field, which a drag rewrites at every step.
class CFieldStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit CFieldStyle(const QString& baseStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

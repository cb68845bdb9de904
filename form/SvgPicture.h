#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture drawn from its SVG at the screen's pixel ratio, at its own size or scaled down to
// fit the widget, centred.
class CSvgPicture : public QWidget
{
    Q_OBJECT

public:
    CSvgPicture(const QString& resource, QWidget* parent);

    bool IsValid() const { return m_renderer.isValid(); }
    // Where the picture lies in the widget.
    QRectF PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
};

#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture drawn from its SVG at the screen's pixel ratio, at its own size or scaled down to
// fit the widget, centred. By night it is drawn in reds on black, its light parts dark.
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
    void changeEvent(QEvent* event) override;

private:
    // The picture as drawn by night, at the widget's size and pixel ratio.
    const QImage& NightPicture();

    QSvgRenderer m_renderer;
    QImage m_night;
};

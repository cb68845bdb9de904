#pragma once

#include <QScrollArea>

class QPainter;

// A scrolling form in one solid background colour. The controls live on Form(), which the view
// paints through OnDraw, in the form's own coordinates, over the background.
class CColorFormView : public QScrollArea
{
    Q_OBJECT

public:
    explicit CColorFormView(QWidget* parent = nullptr);

    void SetBackgroundColor(const QColor& color);
    QColor BackgroundColor() const { return m_bkColor; }

    QWidget* Form() const { return m_form; }
    // The form's own size, unlike a scroll area's usual hint.
    QSize sizeHint() const override;

protected:
    virtual void OnDraw(QPainter& painter) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    QColor m_bkColor;
};

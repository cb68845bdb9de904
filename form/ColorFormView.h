#pragma once

#include <QScrollArea>

class QPainter;

// A scrolling form in one solid background colour. The controls live on Form(); the view
// paints it through OnDraw in client coordinates, which are the viewport's: the form's own
// coordinates less the scroll position.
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
    QPoint GetScrollPosition() const;
    // A point of the form in client coordinates, and back.
    QPoint FormToClient(const QPoint& formPoint) const { return formPoint - GetScrollPosition(); }
    QPoint ClientToForm(const QPoint& clientPoint) const
    {
        return clientPoint + GetScrollPosition();
    }

protected:
    // Paints the form's contents over its background.
    virtual void OnDraw(QPainter& painter) = 0;
    // Runs after every scroll step.
    virtual void OnScrollBy() { }
    // Mouse buttons and moves over the form, in client coordinates.
    virtual void OnMouseButton(Qt::MouseButton, bool /*pressed*/, const QPoint& /*client*/) { }
    virtual void OnMouseMove(const QPoint& /*client*/) { }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    QColor m_bkColor;
};

/*
 * Places a form widget in a scroll area, keeps both in one background colour, and filters the
 * form's paint events so that a derived class draws its contents in OnDraw.
 */
#include "ColorFormView.h"

#include <QEvent>
#include <QPainter>

CColorFormView::CColorFormView(QWidget* parent)
    : QScrollArea(parent)
    , m_form(new QWidget)
    , m_bkColor(palette().color(QPalette::Button))
{
    setFrameShape(QFrame::NoFrame);
    // Only the form's controls take the focus; Tab cycles among them, never onto the view.
    setFocusPolicy(Qt::NoFocus);
    setWidget(m_form);
    // The form keeps its own size, so a small view scrolls it instead of squeezing it.
    setWidgetResizable(false);
    m_form->setAutoFillBackground(true);
    m_form->installEventFilter(this);
    SetBackgroundColor(m_bkColor);
}

void CColorFormView::SetBackgroundColor(const QColor& color)
{
    m_bkColor = color;
    // The viewport is coloured too, as it shows wherever it is larger than the form.
    for (QWidget* widget : {static_cast<QWidget*>(viewport()), m_form}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, color);
        widget->setPalette(palette);
    }
}

QSize CColorFormView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return m_form->size() + QSize(frame, frame);
}

bool CColorFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form || event->type() != QEvent::Paint)
        return QScrollArea::eventFilter(watched, event);
    QPainter painter(m_form);
    OnDraw(painter);
    // The event ends here, so the form's own paintEvent does not run.
    return true;
}

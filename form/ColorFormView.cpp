#include "ColorFormView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

CColorFormView::CColorFormView(QWidget* parent)
    : QScrollArea(parent)
    , m_form(new QWidget)
    , m_bkColor(palette().color(QPalette::Button))
{
    setFrameShape(QFrame::NoFrame);
    // Only the form's controls take the focus; Tab cycles among them, never onto the view.
    setFocusPolicy(Qt::NoFocus);
    setWidget(m_form);
    setWidgetResizable(false);
    m_form->setAutoFillBackground(true);
    m_form->installEventFilter(this);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { OnScrollBy(); });
    SetBackgroundColor(m_bkColor);
}

void CColorFormView::SetBackgroundColor(const QColor& color)
{
    m_bkColor = color;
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

QPoint CColorFormView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

bool CColorFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_form);
        painter.translate(GetScrollPosition());
        OnDraw(painter);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        OnMouseButton(mouse->button(), event->type() != QEvent::MouseButtonRelease,
            FormToClient(mouse->position().toPoint()));
        return true;
    }
    case QEvent::MouseMove:
        OnMouseMove(FormToClient(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

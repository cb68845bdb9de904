/*
 * Turns a show count and a shape into the widget's cursor; a shape set while the cursor is hidden
 * is kept and appears once the count is back at 0.
 */
#include "CursorDisplay.h"

#include <QWidget>

void CCursorDisplay::Show(bool show)
{
    m_count += show ? 1 : -1;
    Apply();
}

void CCursorDisplay::SetShape(Qt::CursorShape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    Apply();
}

void CCursorDisplay::Apply()
{
    if (!IsVisible())
        m_widget->setCursor(Qt::BlankCursor);
    else if (m_shape == Qt::ArrowCursor)
        m_widget->unsetCursor();
    else
        m_widget->setCursor(m_shape);
}

#include "CursorDisplay.h"

#include <QWidget>

void CCursorDisplay::Show(bool show)
{
    m_count += show ? 1 : -1;
    if (IsVisible())
        m_widget->unsetCursor();
    else
        m_widget->setCursor(Qt::BlankCursor);
}

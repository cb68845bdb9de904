#pragma once

#include <Qt>

class QWidget;

// A counted cursor display: each hide lowers the count and each show raises it; the cursor is
// visible over the widget, in its shape, while the count is at least 0.
class CCursorDisplay
{
public:
    explicit CCursorDisplay(QWidget* widget)
        : m_widget(widget)
    { }

    void Show(bool show);
    bool IsVisible() const { return m_count >= 0; }
    // The shape the cursor has while it is visible.
    void SetShape(Qt::CursorShape shape);

private:
    void Apply();

    QWidget* m_widget;
    int m_count = 0;
    Qt::CursorShape m_shape = Qt::ArrowCursor;
};

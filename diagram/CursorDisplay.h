#pragma once

class QWidget;

// A counted cursor display: each hide lowers the count and each show raises it; the cursor is
// visible over the widget while the count is at least 0.
class CCursorDisplay
{
public:
    explicit CCursorDisplay(QWidget* widget)
        : m_widget(widget)
    { }

    void Show(bool show);
    bool IsVisible() const { return m_count >= 0; }

private:
    QWidget* m_widget;
    int m_count = 0;
};

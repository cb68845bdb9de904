#pragma once

#include <QLabel>

// A label of one line that, narrower than its text, shows the text cut with an ellipsis instead of
// cut off mid-word. It asks for little room, so that a long text never widens the window; text()
// stays the whole text, which screen readers read.
class CElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    // The text as painted at the label's width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

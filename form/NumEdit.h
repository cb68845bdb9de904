#pragma once

#include <QLineEdit>

// A numeric input field: typed characters other than digits, '.' and backspace are discarded,
// and it takes no more text than fits its width. Pasted text is not filtered.
class CNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    // True when text fits the field's visible width.
    bool Fits(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

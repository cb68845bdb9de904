#pragma once

#include <QLineEdit>

// A numeric input field: typed characters other than digits, the decimal point and backspace are
// refused, a ',' enters the decimal point, and it takes no more text than fits its width. A
// refusal is reported, never silent. Pasted text is not filtered.
class CNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    // True when text fits the field's visible width.
    bool Fits(const QString& text) const;

signals:
    // A typed character the field does not take.
    void CharacterRefused(QChar character);
    // An edit, typed or pasted, after which the text would not fit.
    void EditTooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

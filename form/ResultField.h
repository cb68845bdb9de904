#pragma once

#include <QLineEdit>

// A read-only field that shows a result. It takes the focus, so that the keyboard and screen
// readers reach it, and copying from it, by key or by its menu, copies the number alone: without
// the blanks that pad it and without the degree sign.
class CResultField : public QLineEdit
{
    Q_OBJECT

public:
    explicit CResultField(QWidget* parent = nullptr);

    // The number the field shows, and the selected part of it as copying puts it on the
    // clipboard.
    QString Number() const;
    QString SelectedNumber() const;
    void CopyNumber() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

/*
 * Shows a result that can be selected but not edited, and copies it without its decoration. The
 * copy key and the context menu both go through CopyNumber, so they put the same text on the
 * clipboard.
 */
#include "ResultField.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

CResultField::CResultField(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

namespace {

QString NumberIn(QString text)
{
    // The sign goes before the trimming, so a blank in front of it goes too: " 45 °" becomes "45".
    text.remove(QChar(0x00B0));
    return text.trimmed();
}

} // namespace

QString CResultField::Number() const
{
    return NumberIn(text());
}

QString CResultField::SelectedNumber() const
{
    return NumberIn(selectedText());
}

void CResultField::CopyNumber() const
{
    const QString number = SelectedNumber();
    // Without a number in the selection, the clipboard keeps what it had.
    if (!number.isEmpty())
        QGuiApplication::clipboard()->setText(number);
}

void CResultField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyNumber();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CResultField::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(tr("&Copy"), this, &CResultField::CopyNumber);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    QAction* selectAll = menu->addAction(tr("Select All"), this, &QLineEdit::selectAll);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
}

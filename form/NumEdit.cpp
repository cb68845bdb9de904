#include "NumEdit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// Refuses any edit after which the text would be wider than the field, and says so.
class CFitWidthValidator : public QValidator
{
public:
    explicit CFitWidthValidator(CNumEdit* edit)
        : QValidator(edit)
        , m_edit(edit)
    { }

    State validate(QString& input, int&) const override
    {
        if (m_edit->Fits(input)) {
            m_fitted = true;
            return Acceptable;
        }
        // Qt undoes only a user's edit of a text that fitted, which then comes back. The
        // program's own setText, which leaves the field unmodified, and edits of a longer text
        // it set stay, unrefused.
        if (!m_edit->isModified() || !m_fitted) {
            m_fitted = false;
            return Invalid;
        }
        emit m_edit->EditTooLong();
        return Invalid;
    }

private:
    CNumEdit* m_edit;
    // Whether the text Qt keeps fits.
    mutable bool m_fitted = true;
};

bool PassesFilter(const QString& typed)
{
    if (typed.size() != 1)
        return false;
    const QChar c = typed.front();
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'\b';
}

// Keys that produce no character of their own: they reach the field unfiltered.
bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// Ctrl+A, C, X, V, Z and the like are commands of the field, never characters in it.
bool IsCommand(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

CNumEdit::CNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new CFitWidthValidator(this));
}

bool CNumEdit::Fits(const QString& text) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // The line edit keeps a margin of two pixels on each side and one for the cursor.
    const int available = contents.width() - 2 * 2 - 1;
    return fontMetrics().horizontalAdvance(text) <= available;
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || IsCommand(*event) || IsNavigationKey(event->key())
        || PassesFilter(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed == QLatin1String(",")) {
        // The decimal comma of many keyboards and keypads.
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
            event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    event->accept();
    emit CharacterRefused(typed.front());
}

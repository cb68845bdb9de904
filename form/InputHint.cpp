/*
 * Places one reusable note over the form next to a given field, and hides it again by a
 * single-shot timer.
 */
#include "InputHint.h"

#include "Announcement.h"

#include <QApplication>
#include <algorithm>

namespace {

// Between the field and the note.
constexpr int kGap = 4;
constexpr int kShownMs = 4000;

} // namespace

CInputHint::CInputHint(QWidget* parent)
    : QLabel(parent)
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void CInputHint::ShowRefusal(const QWidget* field, const QString& why)
{
    QApplication::beep();
    setText(why);
    // The size has to be settled before the place, which is worked out from it.
    adjustSize();
    // Right of the field, held inside the form.
    const QRect place = field->geometry();
    const QWidget* form = parentWidget();
    // The field must be a direct child of the form, as its geometry is used in the form's
    // coordinates. In a form 400 wide, a note of 150 goes no further right than 250.
    const int x = std::clamp(place.right() + kGap, 0, std::max(0, form->width() - width()));
    const int y
        = std::clamp(place.center().y() - height() / 2, 0, std::max(0, form->height() - height()));
    move(x, y);
    raise();
    show();
    // Starting again while a note is up gives the new one its full time.
    m_timer.start();
    Announce(this, why);
}

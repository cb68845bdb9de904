#include "InputHint.h"

#include "Announcement.h"
#include "Clock.h"

#include <QApplication>
#include <algorithm>

namespace {

// Between the field and the note.
constexpr int kGap = 4;

} // namespace

CInputHint::CInputHint(QWidget* parent, const CClock& clock)
    : QLabel(parent)
    , m_clock(clock)
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CInputHint::ShowRefusal(const QWidget* field, const QString& why)
{
    QApplication::beep();
    setText(why);
    adjustSize();
    // Right of the field, held inside the form, which may hold the field in a widget of its own.
    const QWidget* form = parentWidget();
    const QRect place(field->mapTo(form, QPoint(0, 0)), field->size());
    const int x = std::clamp(place.right() + kGap, 0, std::max(0, form->width() - width()));
    const int y
        = std::clamp(place.center().y() - height() / 2, 0, std::max(0, form->height() - height()));
    move(x, y);
    raise();
    show();
    m_shownAt = m_clock.Now();
    if (!m_ticks)
        m_ticks = connect(&m_clock, &CClock::Ticked, this, &CInputHint::OnTicked);
    Announce(this, why);
}

void CInputHint::OnTicked()
{
    if (m_clock.Now() - m_shownAt < kShownSeconds)
        return;
    hide();
    disconnect(m_ticks);
    m_ticks = {};
}

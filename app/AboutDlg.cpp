#include "AboutDlg.h"

#include "AboutTemplate.h"
#include "DialogBuilder.h"
#include "Palette.h"
#include "ShellCommands.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Widens a button whose text would come up against its frame, about its centre and within the
// room, so that a character's width stays free at each end of the text.
void FitToText(QPushButton* button, const QRect& room)
{
    const QFontMetrics metrics = button->fontMetrics();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize text(metrics.horizontalAdvance(QString(option.text).remove(u'&'))
            + 2 * metrics.averageCharWidth(),
        metrics.height());
    const int needed
        = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
    if (needed <= button->width())
        return;
    QRect place = button->geometry();
    place.setWidth(std::min(needed, room.width()));
    place.moveCenter(button->geometry().center());
    if (place.right() > room.right())
        place.moveRight(room.right());
    if (place.left() < room.left())
        place.moveLeft(room.left());
    button->setGeometry(place);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setFont(CDialogUnits::DialogFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(Palette::kFormBackground));
    colors.setColor(QPalette::WindowText, QColor(Palette::kBlack));
    setPalette(colors);

    const CDialogBuilder builder(kAboutTemplate);
    setWindowTitle(builder.Text(kAboutTemplate.caption));
    m_controls = builder.Build(this);
    setFixedSize(builder.FormSize(this));
    auto* version = static_cast<QLabel*>(GetDlgItem(IDC_VERSION));
    version->setText(version->text().arg(QStringLiteral(QUORVANE_VERSION)));

    auto* ok = static_cast<QPushButton*>(GetDlgItem(IDOK));
    auto* visit = static_cast<QPushButton*>(GetDlgItem(IDC_VISIT_WEB_SITE));
    // The box keeps the margin at the right of its OK button on both sides.
    const int margin = width() - ok->geometry().right() - 1;
    const QRect room = rect().adjusted(margin, 0, -margin, 0);
    FitToText(ok, room);
    FitToText(visit, room);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(visit, &QPushButton::clicked, this, [this] { CShellCommands::OnVisitWebSite(this); });
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    // An id that is not in the map gives a null pointer.
    return m_controls.value(id);
}

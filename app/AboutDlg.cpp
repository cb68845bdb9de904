#include "AboutDlg.h"

#include "AboutTemplate.h"
#include "DialogBuilder.h"
#include "Palette.h"
#include "ShellCommands.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kAboutTemplate.caption));
    setFont(CDialogUnits::DialogFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(Palette::kFormBackground));
    colors.setColor(QPalette::WindowText, QColor(Palette::kBlack));
    setPalette(colors);

    const CDialogBuilder builder(kAboutTemplate);
    m_controls = builder.Build(this);
    setFixedSize(builder.FormSize(this));

    auto* ok = static_cast<QPushButton*>(GetDlgItem(IDOK));
    ok->setAccessibleName(ok->text());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* visit = static_cast<QPushButton*>(GetDlgItem(IDC_VISIT_WEB_SITE));
    visit->setAccessibleName(visit->text());
    connect(visit, &QPushButton::clicked, this, [] { CShellCommands::OnVisitWebSite(); });
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return m_controls.value(id);
}

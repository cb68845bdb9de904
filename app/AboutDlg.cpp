#include "AboutDlg.h"

#include "AboutTemplate.h"
#include "DialogBuilder.h"
#include "Palette.h"
#include "ShellCommands.h"

#include <QLabel>
#include <QPushButton>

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

    connect(
        static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this, &QDialog::accept);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_VISIT_WEB_SITE)), &QPushButton::clicked, this,
        [this] { CShellCommands::OnVisitWebSite(this); });
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return m_controls.value(id);
}

#include "AboutDlg.h"

#include "AboutTemplate.h"
#include "ColorScheme.h"
#include "DialogBuilder.h"
#include "ShellCommands.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setFont(CDialogUnits::DialogFont());
    const SColorScheme& scheme = SColorScheme::For(palette());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(scheme.formBackground));
    colors.setColor(QPalette::WindowText, QColor(scheme.formText));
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
        [] { CShellCommands::OnVisitWebSite(); });
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return m_controls.value(id);
}

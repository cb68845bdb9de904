#pragma once

#include <QDialog>
#include <QHash>

// Identifiers of the About box's controls.
enum AboutControlId : int {
    IDOK = 1,
    IDC_VISIT_WEB_SITE = 1028,
    IDC_VERSION = 1029,
};

// The About box: version, maker, and a button to the maker's web site.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QWidget* GetDlgItem(int id) const;

private:
    QHash<int, QWidget*> m_controls;
};

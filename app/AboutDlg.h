#pragma once

#include <QDialog>
#include <QHash>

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

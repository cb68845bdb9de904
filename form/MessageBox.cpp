/*
 * Shows a modal warning and returns once the user has closed it.
 */
#include "MessageBox.h"

#include "AppTitle.h"

#include <QMessageBox>

void ShowWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(
        QMessageBox::Warning, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

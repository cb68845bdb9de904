#include "QuorvaneDoc.h"

#include "Strings.h"

#include <QFile>
#include <QFileInfo>

bool CQuorvaneDoc::OnNewDocument()
{
    m_title = QString::fromUtf8(kUntitled);
    m_pathName.clear();
    return true;
}

bool CQuorvaneDoc::OnOpenDocument(const QString& path, QString* error)
{
    QFile file(path);
    // A folder opens as a file on Linux, but it is no document.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = QFileInfo(path).isDir() ? QStringLiteral("It is a folder.") : file.errorString();
        return false;
    }
    m_pathName = QFileInfo(path).absoluteFilePath();
    m_title = QFileInfo(path).fileName();
    return true;
}

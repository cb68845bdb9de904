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
    const QFileInfo info(path);
    // A folder opens as a file on Linux, but it is no document.
    if (info.isDir()) {
        *error = tr("It is a folder.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    m_pathName = info.absoluteFilePath();
    m_title = info.fileName();
    return true;
}

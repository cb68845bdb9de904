/*
 * Keeps the path and title of the current document, not its contents; a file that cannot be opened
 * leaves both unchanged.
 */
#include "QuorvaneDoc.h"

#include "LogFile.h"
#include "Strings.h"

#include <QFileInfo>

bool CQuorvaneDoc::OnNewDocument()
{
    m_title = QString::fromUtf8(kUntitled);
    m_pathName.clear();
    return true;
}

bool CQuorvaneDoc::OnOpenDocument(const QString& path, QString* error)
{
    const CLogFile file(path);
    if (!file.IsOpen()) {
        *error = file.Error();
        return false;
    }
    const QFileInfo info(path);
    // Absolute, so a later change of working directory does not matter.
    m_pathName = info.absoluteFilePath();
    m_title = info.fileName();
    return true;
}

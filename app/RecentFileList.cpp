/*
 * Keeps recent paths in memory without duplicates and stores them as File1, File2 and so on in
 * their own settings group, which is closed again so that the caller's other keys are not read or
 * written inside it.
 */
#include "RecentFileList.h"

#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

void CRecentFileList::ReadList(QSettings& settings)
{
    m_files.clear();
    settings.beginGroup(kSection);
    for (int index = 0; index < kSize; ++index) {
        const QString path = settings.value(EntryKey(index)).toString();
        // Skipping empty entries closes gaps: File1 and File3 become the first two, and WriteList
        // then removes the old File3.
        if (!path.isEmpty())
            m_files << path;
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(kSection);
    for (int index = 0; index < kSize; ++index) {
        if (index < m_files.size())
            settings.setValue(EntryKey(index), m_files.at(index));
        else
            settings.remove(EntryKey(index));
    }
    settings.endGroup();
}

void CRecentFileList::Add(const QString& path)
{
    // Removing the path first moves a known file to the front instead of listing it twice.
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

#pragma once

#include <QStringList>

class QSettings;

// The recent-file list of the settings store, newest first.
class CRecentFileList
{
public:
    static constexpr int kSize = 6;

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;
    void Add(const QString& path);

    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
};

/*
 * Gives a test a fresh folder under /tmp, made on construction and emptied and deleted on
 * destruction, so files at its paths last only as long as the object.
 */
#pragma once

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace NmeaTest {

// A folder of its own, removed with what it holds.
class CTemporaryFolder
{
public:
    CTemporaryFolder()
    {
        char name[] = "/tmp/quorvane-test-XXXXXX";
        if (mkdtemp(name))
            m_path = name;
    }
    ~CTemporaryFolder()
    {
        // rmdir takes only an empty folder, so the entries go first; unlink removes no subfolders,
        // so a test must put plain files alone in here.
        for (const std::string& entry : Entries())
            unlink((m_path + "/" + entry).c_str());
        rmdir(m_path.c_str());
    }

    std::string Path(const std::string& name) const { return m_path + "/" + name; }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        if (DIR* folder = opendir(m_path.c_str())) {
            while (const dirent* entry = readdir(folder)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    entries.push_back(name);
            }
            closedir(folder);
        }
        return entries;
    }

private:
    std::string m_path;
};

} // namespace NmeaTest

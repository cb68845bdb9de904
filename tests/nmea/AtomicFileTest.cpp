/*
 * Checks on real files in a temporary folder that CAtomicFile replaces a file as a whole. The
 * calls go in the order Open, Write, Commit, with a shared error string that holds the reason when
 * one fails. The tests look at the target before the commit and after the writer is destroyed,
 * then at its permissions, at symbolic links, and at paths that Open must refuse.
 */
#include "AtomicFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using NmeaTest::CTemporaryFolder;

// No value means that the file cannot be opened, which keeps an absent file apart from an empty
// one.
std::optional<std::string> Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const std::string& path, const std::string& text)
{
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // test reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

// The mask drops the file type bits from st_mode and keeps the permissions with the setuid, setgid
// and sticky bits. A failed stat gives 0.
mode_t Permissions(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

mode_t Umask()
{
    // The umask can be read here only by setting it, so it is 0 for a moment and then put back. It
    // belongs to the whole process: a file created by another thread in between would get wider
    // permissions.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

struct ReplaceCase
{
    const char* name;
    // What the file holds before, or nothing when there is none.
    std::optional<std::string> before;
    bool commit;
    // What it holds after the writer has gone.
    std::optional<std::string> after;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ReplaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class AtomicFileTest : public testing::TestWithParam<ReplaceCase>
{
};

// Until the commit the file is as it was, and so it stays without one; a commit puts the new
// bytes in its place. Nothing else is left in the folder either way.
TEST_P(AtomicFileTest, TheFileIsReplacedWholeOrNotAtAll)
{
    const ReplaceCase& c = GetParam();
    const CTemporaryFolder folder;
    const std::string path = folder.Path("wind.svg");
    if (c.before)
        Put(path, *c.before);
    {
        // The inner block destroys the writer before the last two checks, so the cases without a
        // commit also cover what its destructor leaves behind.
        CAtomicFile file;
        std::string error;
        ASSERT_TRUE(file.Open(path, error)) << error;
        ASSERT_TRUE(file.Write("<svg>", error)) << error;
        ASSERT_TRUE(file.Write("</svg>\n", error)) << error;
        EXPECT_EQ(Contents(path), c.before) << "before the commit";
        if (c.commit) {
            ASSERT_TRUE(file.Commit(error)) << error;
        }
    }
    EXPECT_EQ(Contents(path), c.after);
    // One entry, or none where no file is expected: a leftover temporary file would raise the
    // count.
    EXPECT_EQ(folder.Entries().size(), c.after ? 1u : 0u);
}

const ReplaceCase kReplaceCases[] = {
    {"NewFile", std::nullopt, true, "<svg></svg>\n"},
    {"NewFileNotCommitted", std::nullopt, false, std::nullopt},
    {"ExistingFile", "an older picture, longer than the new one", true, "<svg></svg>\n"},
    {"ExistingFileNotCommitted", "an older picture", false, "an older picture"},
};

INSTANTIATE_TEST_SUITE_P(Files, AtomicFileTest, testing::ValuesIn(kReplaceCases),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST(AtomicFilePermissionsTest, KeptFromTheFileOrTakenFromTheUmask)
{
    const CTemporaryFolder folder;
    const std::string kept = folder.Path("kept.svg"), fresh = folder.Path("fresh.svg");
    Put(kept, "old");
    // The mode is set outright, since that of a newly written file depends on the umask.
    ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
    for (const std::string& path : {kept, fresh}) {
        CAtomicFile file;
        std::string error;
        ASSERT_TRUE(file.Open(path, error) && file.Write("new", error) && file.Commit(error))
            << path << ": " << error;
    }
    EXPECT_EQ(Permissions(kept), 0640u);
    // With a umask of 022, for example, a new file gets 0644.
    EXPECT_EQ(Permissions(fresh), 0666u & ~Umask());
}

TEST(AtomicFileLinkTest, ALinkStaysALinkToTheNewFile)
{
    const CTemporaryFolder folder;
    const std::string target = folder.Path("target.svg"), link = folder.Path("link.svg");
    Put(target, "old");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    CAtomicFile file;
    std::string error;
    ASSERT_TRUE(file.Open(link, error) && file.Write("new", error) && file.Commit(error)) << error;
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it to the target and hide a link
    // that had been replaced by a plain file.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(Contents(target), "new");
}

// What is not a regular file cannot be replaced by a rename, and a folder that is not there
// takes no file: both are refused at the open, with the reason.
TEST(AtomicFileRefusalTest, NotARegularFileNorAMissingFolder)
{
    const CTemporaryFolder folder;
    const std::string fifo = folder.Path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct
    {
        std::string path;
        std::string reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder.Path(""), "not a regular file"},
        {folder.Path("absent/wind.svg"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        CAtomicFile file;
        std::string error;
        EXPECT_FALSE(file.Open(c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    // The refused opens must leave nothing behind: no temporary file, and no folder "absent" made
    // on the way.
    EXPECT_EQ(folder.Entries(), std::vector<std::string> {"pipe"});
}

} // namespace

#include "LogReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A temporary file holding a fixture log several times over, removed with the test.
struct SRepeatedLog
{
    SRepeatedLog(const std::string& fixture, int times)
    {
        std::FILE* in = std::fopen((std::string(QUORVANE_NMEA_DATA) + "/" + fixture).c_str(), "rb");
        std::string log;
        for (int c; in && (c = std::fgetc(in)) != EOF;)
            log += static_cast<char>(c);
        if (in)
            std::fclose(in);
        char name[] = "/tmp/quorvane-log-XXXXXX";
        fd = mkstemp(name);
        path = name;
        for (int i = 0; fd >= 0 && i < times; ++i)
            if (write(fd, log.data(), log.size()) != static_cast<ssize_t>(log.size()))
                ADD_FAILURE() << "cannot write " << path;
        if (fd >= 0)
            lseek(fd, 0, SEEK_SET);
    }
    ~SRepeatedLog()
    {
        if (fd >= 0) {
            close(fd);
            unlink(path.c_str());
        }
    }
    int fd = -1;
    std::string path;
};

// Counts the lines a log reader hands on.
class CLineCounter : public CWindOutput
{
public:
    void OnInputLine(std::string_view, std::string_view) override { ++lines; }
    std::uint64_t lines = 0;
};

// The lines of a file that end within its first n bytes.
std::uint64_t LinesEndedWithin(const std::string& path, std::uint64_t n)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::uint64_t lines = 0;
    for (std::uint64_t at = 0; at < n; ++at)
        lines += std::fgetc(file) == '\n';
    std::fclose(file);
    return lines;
}

} // namespace

// The progress of a whole log, as a bar for it would show it: growing to the file's size, each
// step told once the lines within it are processed.
TEST(LogReaderTest, ProgressCoversTheFileAfterItsLines)
{
    // More than one chunk of the reader.
    const SRepeatedLog file("plaka.log", 5);
    ASSERT_GE(file.fd, 0);
    struct stat info {};
    ASSERT_EQ(fstat(file.fd, &info), 0);

    CLineCounter counter;
    CStreamProcessor processor(SReadingRules {}, {&counter});
    CPollLoop loop;
    CLogReader reader(loop, processor, [] { return true; });
    std::vector<std::uint64_t> told;
    std::vector<std::uint64_t> linesWhenTold;
    reader.SetProgress([&](std::uint64_t bytes) {
        told.push_back(bytes);
        linesWhenTold.push_back(counter.lines);
    });
    std::string error;
    ASSERT_EQ(reader.Read(file.fd, {}, error), CLogReader::Result::kEnd) << error;

    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.back(), static_cast<std::uint64_t>(info.st_size));
    for (std::size_t i = 0; i < told.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(told[i], told[i - 1]);
        }
        EXPECT_GE(linesWhenTold[i], LinesEndedWithin(file.path, told[i])) << told[i];
    }
}

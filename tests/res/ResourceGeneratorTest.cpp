/*
 * Runs the generator as a child process with bad arguments or inputs and checks how it fails: a
 * normal exit with the expected code, a message on standard error and, where a row names one, no
 * output file. Each table row becomes its own test with a freshly filled scratch folder.
 * Placeholders are expanded in arguments and expectations alike, so a message can be matched
 * against the real path.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// %T in an argument stands for a scratch folder, %R for the resource sources.
struct FailureCase
{
    const char* name;
    QStringList args;
    int exitCode;
    const char* message;
    // An output that must not be left behind; empty for none.
    const char* absent;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
std::ostream& operator<<(std::ostream& out, const FailureCase& c)
{
    return out << c.name;
}

class ResourceGeneratorTest : public testing::TestWithParam<FailureCase>
{
protected:
    void SetUp() override
    {
        // A fatal failure here or in Write keeps the test body from running.
        ASSERT_TRUE(m_dir.isValid());
        Write("garbage.svg", "this is not a picture");
        Write("no-marker.html", "<html><body><p>No examples here.</p></body></html>");
        // Has the marker but names a picture that is not written, so the expected error is about
        // %T/lost.svg.
        Write("lost-picture.html",
            "<html><body><!-- worked-examples --><img src=\"lost.svg\"></body></html>");
    }

    QString Expand(QString text) const
    {
        // replace() edits in place, hence the by-value parameter; with folder /tmp/x, "%T/h.pdf"
        // becomes "/tmp/x/h.pdf".
        return text.replace("%T", m_dir.path()).replace("%R", QUORVANE_RES_DIR);
    }

    void Write(const char* name, const QByteArray& data)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir m_dir;
};

TEST_P(ResourceGeneratorTest, FailsWithAMessage)
{
    const FailureCase& c = GetParam();
    QStringList args;
    for (const QString& arg : c.args)
        args << Expand(arg);

    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets Qt run on machines without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    generator.setProcessEnvironment(environment);
    generator.start(QUORVANE_RESGEN, args);
    // Waits without a time limit; false also covers a generator that could not start.
    ASSERT_TRUE(generator.waitForFinished(-1));

    // After a crash the exit code means nothing, so this is checked too.
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), c.exitCode);
    const QString errors = QString::fromLocal8Bit(generator.readAllStandardError());
    EXPECT_TRUE(errors.contains(Expand(c.message))) << errors.toStdString();
    if (*c.absent) {
        EXPECT_FALSE(QFileInfo::exists(Expand(c.absent)));
    }
}

// Code 2 goes with the usage message, 1 with file errors. Names become test name suffixes, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Generator, ResourceGeneratorTest,
    testing::Values(FailureCase {"NoArguments", {}, 2, "usage: ResourceGenerator", ""},
        FailureCase {"UnknownMode", {"banner", "%R/logo.svg", "%T/banner.png"}, 2,
            "usage:", "%T/banner.png"},
        FailureCase {"MissingPicture", {"icon", "%T/missing.svg", "%T/icon.png"}, 1,
            "cannot read %T/missing.svg", "%T/icon.png"},
        FailureCase {
            "LogoIsNoMode", {"logo", "%R/logo.svg", "%T/logo.png"}, 2, "usage:", "%T/logo.png"},
        FailureCase {"NotAPicture", {"icon", "%T/garbage.svg", "%T/icon.png"}, 1,
            "%T/garbage.svg is not a valid SVG picture", "%T/icon.png"},
        FailureCase {"UnwritablePicture", {"icon", "%R/quorvane.svg", "%T/none/icon.png"}, 1,
            "cannot write %T/none/icon.png", ""},
        FailureCase {"MissingHelp", {"help", "%T/missing.html", "%T/h.pdf", "%T/h.html"}, 1,
            "cannot read %T/missing.html", "%T/h.pdf"},
        FailureCase {"HelpWithoutMarker", {"help", "%T/no-marker.html", "%T/h.pdf", "%T/h.html"}, 1,
            "%T/no-marker.html has no <!-- worked-examples --> marker", "%T/h.pdf"},
        FailureCase {"HelpPictureMissing",
            {"help", "%T/lost-picture.html", "%T/h.pdf", "%T/h.html"}, 1, "cannot read %T/lost.svg",
            "%T/h.pdf"},
        FailureCase {"UnwritableHelp",
            {"help", "%R/help/Quorvane.html", "%T/none/h.pdf", "%T/h.html"}, 1,
            "cannot write %T/none/h.pdf", ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace

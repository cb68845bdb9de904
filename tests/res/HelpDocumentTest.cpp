#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable failure messages for the table's cells.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QByteArray ReadAll(const char* path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int CountMatches(const QByteArray& data, const char* pattern)
{
    const QString text = QString::fromLatin1(data);
    int count = 0;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

TEST(HelpDocumentTest, PdfHasSeveralA4PagesAndItsTitle)
{
    const QByteArray pdf = ReadAll(QUORVANE_HELP_PDF);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << QUORVANE_HELP_PDF;

    const int pages = CountMatches(pdf, R"(/Type\s*/Page\b(?!s))");
    EXPECT_GE(pages, 3);
    EXPECT_EQ(CountMatches(pdf, R"(/MediaBox\s*\[0 0 595(\.0*)? 842(\.0*)?\])"), pages);

    // The document information's title, in UTF-16 with its byte order mark.
    const QString title = "Help and True Wind Discussion";
    QByteArray utf16("\xFE\xFF");
    for (QChar c : title)
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_TRUE(pdf.contains("/Title (" + utf16 + ")"));
}

// Rows of the worked examples table: the number, the inputs, the side and the three outputs.
std::vector<QStringList> ExampleRows(const QString& html)
{
    const QRegularExpression table(
        R"(<table class="examples".*?</table>)", QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row(
        R"(<tr>(.*?)</tr>)", QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell(R"(<td>(.*?)</td>)");

    std::vector<QStringList> rows;
    const QString tableHtml = table.match(html).captured();
    for (auto r = row.globalMatch(tableHtml); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1);
        if (!cells.isEmpty())
            rows.push_back(cells);
    }
    return rows;
}

TEST(HelpDocumentTest, WorkedExamplesShowTheProgramsResults)
{
    const QString html = QString::fromUtf8(ReadAll(QUORVANE_HELP_HTML));
    ASSERT_FALSE(html.isEmpty()) << QUORVANE_HELP_HTML;
    EXPECT_FALSE(html.contains("<!-- worked-examples -->"));

    // The form after "Compute True Wind" with these entries, checked by hand against the wind
    // triangle: the true wind lies further aft than the apparent wind, its direction turns to
    // the wind's side of the heading, and a boat at rest feels the true wind itself.
    const std::vector<QStringList> expected = {
        {"1", "9.0", "000", "9.2", "49", "Starboard", "7.5", "113°", "113°"},
        {"2", "6.0", "090", "12.0", "45", "Port", "8.8", "74°", "016°"},
        {"3", "9.0", "300", "9.2", "135", "Starboard", "16.8", "157°", "097°"},
        {"4", "0.0", "200", "15.0", "60", "Starboard", "15.0", "60°", "260°"},
    };
    EXPECT_EQ(ExampleRows(html), expected);
}

} // namespace

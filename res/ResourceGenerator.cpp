// Build-time tool: renders the icon to PNG and the help document to PDF.
//
//   ResourceGenerator icon <icon.svg> <icon.png>
//   ResourceGenerator help <source.html> <help.pdf> <filled.html>
//
// The help source holds the marker <!-- worked-examples -->, which is replaced by a table that
// the wind triangle model computes here, as the form would show it. The filled HTML is written
// as well so that its numbers can be checked as text.

#include "FieldText.h"
#include "WindTriangle.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <string>

namespace {

constexpr QSize kIconSize = {32, 32};

constexpr const char* kExamplesMarker = "<!-- worked-examples -->";
// Pictures in the help are rendered at this multiple of their own size, then drawn at their
// own size, so that they stay sharp on paper.
constexpr int kHelpPictureOversampling = 4;

// Apparent wind angle and speed, vessel speed, heading and side.
constexpr SEnteredValues kExamples[] = {
    {49, 9.2, 9.0, 0, CWindTriangle::kStarboard},
    {45, 12.0, 6.0, 90, CWindTriangle::kPort},
    {135, 9.2, 9.0, 300, CWindTriangle::kStarboard},
    {60, 15, 0, 200, CWindTriangle::kStarboard},
};

// Returns false whatever the message, so that a caller can report and give up in one statement,
// return Fail(...).
bool Fail(const QString& message)
{
    std::fprintf(stderr, "ResourceGenerator: %s\n", qPrintable(message));
    return false;
}

// When the file does not open, data is left as it was and the reason is already printed, so
// callers just pass the false on.
bool ReadFile(const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    data = file.readAll();
    return true;
}

// QSaveFile collects the output in a temporary file and leaves the target alone until Commit.
// Returning early without a commit therefore drops the new output and keeps an earlier file of
// that name.
bool OpenForWriting(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return true;
}

// Moves the finished output into place. QSaveFile remembers a failed write and then refuses to
// commit, so this check also covers writes whose own result was not looked at.
bool Commit(QSaveFile& file)
{
    if (!file.commit())
        return Fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return true;
}

// A file that cannot be read and one that is not SVG get different messages, the first from
// ReadFile.
bool LoadSvg(const QString& path, QSvgRenderer& renderer)
{
    QByteArray svg;
    if (!ReadFile(path, svg))
        return false;
    if (!renderer.load(svg))
        return Fail(QStringLiteral("%1 is not a valid SVG picture").arg(path));
    return true;
}

// The picture is stretched to fill the whole image, so a size of other proportions than the SVG's
// own distorts it.
QImage RenderSvg(QSvgRenderer& renderer, QSize size, const QColor& background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled even when the background is
    // transparent.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

bool RenderIcon(const QString& svgPath, const QString& pngPath)
{
    QSvgRenderer renderer;
    if (!LoadSvg(svgPath, renderer))
        return false;
    const QImage image = RenderSvg(renderer, kIconSize, Qt::transparent);

    QSaveFile file(pngPath);
    if (!OpenForWriting(file))
        return false;
    QImageWriter writer(&file, "png");
    // On failure the file is left uncommitted, so no half-written icon replaces the old one.
    if (!writer.write(image))
        return Fail(QStringLiteral("cannot write %1: %2").arg(pngPath, writer.errorString()));
    return Commit(file);
}

// Padding that the field format adds is cut off, and the text is escaped so that it cannot be
// taken for markup.
QString Cell(const std::string& text)
{
    return QStringLiteral("<td>%1</td>")
        .arg(QString::fromStdString(text).trimmed().toHtmlEscaped());
}

// One example as the form shows it after "Compute True Wind".
QString ExampleRow(int number, const SEnteredValues& example)
{
    CWindTriangle t;
    t.SolveEntered(example);

    // Any side other than port is written as starboard.
    const std::string side = t.m_side == CWindTriangle::kPort ? "Port" : "Starboard";
    // The cells follow the column order of the heading in ExampleTable: number, five inputs, three
    // outputs. The inputs are read back from the solved model, not from the example.
    return QStringLiteral("<tr><td>%1</td>").arg(number)
        + Cell(FormatField(kSpeedFormat, t.m_boatSpeed))
        + Cell(FormatField(kHeadingFormat, t.m_heading))
        + Cell(FormatField(kSpeedFormat, t.m_appSpeed))
        + Cell(FormatField(kAngleInputFormat, t.m_appAngle)) + Cell(side)
        + Cell(FormatField(kSpeedFormat, t.m_trueSpeed))
        + Cell(FormatField(kAngleFormat, t.m_trueAngle)) + Cell(FormatDirection(t.m_trueDir))
        + QStringLiteral("</tr>\n");
}

QString ExampleTable()
{
    // Both heading rows span nine columns, 1 + 5 + 3 in the first, and each row from ExampleRow
    // must have as many cells.
    QString table = QStringLiteral(
        "<table class=\"examples\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\">\n"
        "<thead><tr><th></th><th colspan=\"5\">Inputs</th><th colspan=\"3\">Outputs</th></tr>\n"
        "<tr><th>No.</th><th>Vessel<br>Speed</th><th>Vessel<br>Heading</th>"
        "<th>Apparent<br>Wind Speed</th><th>Apparent<br>Wind Angle</th><th>Side</th>"
        "<th>True Wind<br>Speed</th><th>True Wind<br>Angle</th><th>True Wind<br>Direction</th>"
        "</tr></thead>\n");
    int number = 1;
    for (const SEnteredValues& example : kExamples)
        table += ExampleRow(number++, example);
    return table + QStringLiteral("</table>");
}

// A text document whose <img> sources are SVG pictures beside the help source.
class CHelpDocument : public QTextDocument
{
public:
    explicit CHelpDocument(const QDir& folder)
        : m_folder(folder)
    { }

    // Empty while every picture loaded; pictures load while the document is laid out.
    const QStringList& Failures() const { return m_failures; }

protected:
    // The document asks for its pictures here during layout, where an error cannot stop the work.
    // A failed picture is noted in m_failures and comes back as an empty value, and WriteHelp
    // checks the list afterwards.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        QSvgRenderer renderer;
        const QString path = m_folder.filePath(name.path());
        if (!LoadSvg(path, renderer)) {
            m_failures << path;
            return {};
        }
        // A picture of 100 x 50 is rendered at 400 x 200, and the pixel ratio of 4 makes the
        // document lay it out at 100 x 50 again.
        QImage image
            = RenderSvg(renderer, renderer.defaultSize() * kHelpPictureOversampling, Qt::white);
        image.setDevicePixelRatio(kHelpPictureOversampling);
        return image;
    }

private:
    QDir m_folder;
    QStringList m_failures;
};

// The filled HTML is committed before the PDF is begun, so it is there to look at even when the
// PDF fails.
bool WriteHelp(const QString& sourcePath, const QString& pdfPath, const QString& filledPath)
{
    QByteArray source;
    if (!ReadFile(sourcePath, source))
        return false;
    QString html = QString::fromUtf8(source);
    // Checked before an output is opened, so a source without the marker leaves both old files in
    // place.
    if (!html.contains(kExamplesMarker))
        return Fail(QStringLiteral("%1 has no %2 marker").arg(sourcePath, kExamplesMarker));
    html.replace(kExamplesMarker, ExampleTable());

    QSaveFile filled(filledPath);
    if (!OpenForWriting(filled))
        return false;
    filled.write(html.toUtf8());
    if (!Commit(filled))
        return false;

    // Relative picture paths are resolved against the source's folder, not the working directory.
    CHelpDocument document(QFileInfo(sourcePath).dir());
    document.setHtml(html);

    QSaveFile pdf(pdfPath);
    if (!OpenForWriting(pdf))
        return false;
    QPdfWriter writer(&pdf);
    // The title comes from the HTML, so it can be read only after setHtml.
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Quorvane"));
    // The page itself has no margins because print() puts its own 2 cm margin around a document
    // that has no page size set.
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    document.print(&writer);
    // Only now is the list of failures complete, since printing lays the document out. Returning
    // here leaves the PDF uncommitted.
    if (!document.Failures().isEmpty())
        return Fail(QStringLiteral("the help's pictures did not load: %1")
                .arg(document.Failures().join(QStringLiteral(", "))));
    return Commit(pdf);
}

// Exit code 2 stands for a wrong call, apart from the 1 that main returns for a failed run.
int Usage()
{
    std::fprintf(stderr,
        "usage: ResourceGenerator icon <icon.svg> <icon.png>\n"
        "       ResourceGenerator help <source.html> <help.pdf> <filled.html>\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Laying out and drawing the help's text needs Qt's fonts, which need an application object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // value() gives an empty string when there are no arguments, which matches neither mode and so
    // leads to Usage.
    const QString mode = args.value(0);

    bool done = false;
    if (mode == "icon" && args.size() == 3)
        done = RenderIcon(args[1], args[2]);
    else if (mode == "help" && args.size() == 4)
        done = WriteHelp(args[1], args[2], args[3]);
    else
        return Usage();
    return done ? 0 : 1;
}

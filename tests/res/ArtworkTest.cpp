/*
 * Checks the pictures embedded as Qt resources: each must be found under its path, have its
 * expected size and show more than a plain fill. Bitmaps are loaded as images, while SVGs are
 * rendered at one and two times their size; DistinctColours then judges both. A last test holds
 * the logo's top row to one exact colour.
 */
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>

namespace {

struct ArtCase
{
    const char* path;
    QSize size;
    bool opaque;
};

std::ostream& operator<<(std::ostream& out, const ArtCase& c)
{
    // GoogleTest prints the parameter with this operator, so a failure names the picture.
    return out << c.path;
}

std::size_t DistinctColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

class ArtResourceTest : public testing::TestWithParam<ArtCase>
{
};

TEST_P(ArtResourceTest, IsEmbeddedAtItsSizeWithAPicture)
{
    const ArtCase& c = GetParam();
    const QImage image(c.path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.size);
    EXPECT_EQ(image.hasAlphaChannel(), !c.opaque);
    // A picture that failed to render would be one plain fill.
    EXPECT_GT(DistinctColours(image), 8u);
}

INSTANTIATE_TEST_SUITE_P(Art, ArtResourceTest,
    testing::Values(ArtCase {":/quorvane/icon.png", {32, 32}, false}),
    [](const testing::TestParamInfo<ArtCase>& info) {
        // The base name, here "icon", becomes part of the test's name, so two entries must not
        // share one.
        return QFileInfo(QString::fromLatin1(info.param.path)).baseName().toStdString();
    });

struct SvgCase
{
    // Names the test, so it may hold only letters, digits and underscores.
    const char* name;
    const char* path;
    QSize size;
};

std::ostream& operator<<(std::ostream& out, const SvgCase& c)
{
    return out << c.path;
}

class SvgResourceTest : public testing::TestWithParam<SvgCase>
{
};

// The pictures the windows draw from their SVG at the screen's pixel ratio.
TEST_P(SvgResourceTest, IsEmbeddedAtItsSizeWithAPicture)
{
    const SvgCase& c = GetParam();
    QSvgRenderer renderer {QString::fromLatin1(c.path)};
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), c.size);
    for (int ratio : {1, 2}) {
        QImage image(c.size * ratio, QImage::Format_ARGB32);
        // A new QImage has uninitialized pixels, which would otherwise be counted as colours.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting must end before the image is read.
        painter.end();
        EXPECT_GT(DistinctColours(image), 8u) << "at " << ratio << " pixels a pixel";
    }
}

INSTANTIATE_TEST_SUITE_P(Art, SvgResourceTest,
    testing::Values(SvgCase {"logo", ":/quorvane/logo.svg", {216, 59}},
        SvgCase {"icon", ":/quorvane/icon.svg", {32, 32}}),
    [](const testing::TestParamInfo<SvgCase>& info) { return std::string(info.param.name); });

TEST(LogoTest, TopEdgeIsTheFormBackground)
{
    QSvgRenderer renderer {QStringLiteral(":/quorvane/logo.svg")};
    QImage logo(renderer.defaultSize() * 2, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    renderer.render(&painter);
    painter.end();
    // Twice the logo's width of 216; this also keeps the loop from passing on an empty image.
    ASSERT_EQ(logo.width(), 432);
    // qRgb has full alpha, so a transparent pixel in the row fails too.
    for (int x = 0; x < logo.width(); ++x)
        ASSERT_EQ(logo.pixel(x, 0), qRgb(204, 255, 255)) << "x " << x;
}

} // namespace

#include <QFileInfo>
#include <QImage>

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
    testing::Values(ArtCase {":/quorvane/logo.png", {216, 59}, true},
        ArtCase {":/quorvane/icon.png", {32, 32}, false}),
    [](const testing::TestParamInfo<ArtCase>& info) {
        return QFileInfo(QString::fromLatin1(info.param.path)).baseName().toStdString();
    });

TEST(LogoTest, TopEdgeIsTheFormBackground)
{
    const QImage logo(":/quorvane/logo.png");
    ASSERT_EQ(logo.width(), 216);
    for (int x = 0; x < logo.width(); ++x)
        ASSERT_EQ(logo.pixel(x, 0), qRgb(204, 255, 255)) << "x " << x;
}

} // namespace

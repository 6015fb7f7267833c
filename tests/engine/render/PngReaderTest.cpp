/*
 * Writes small PNG files with libpng in several layouts and checks that the reader gives each back
 * as RGBA rows, band by band. `Write` makes a file from a layout's texel function; the
 * parameterized test reads it and compares the texel at (2, 5) with a value worked out by hand.
 * The last test offers files that are absent, damaged or cut short.
 */
#include <png.h>

#include <fstream>

#include "engine/render/PngReader.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

constexpr Int2 SIZE{3, 7};

/// A picture of `SIZE` in one of libpng's layouts, whose texel (x, y) is `texel(x, y)`: channel bytes, or an index
/// into `colormap`, an RGBA table.
struct Layout {
    const char* name;
    png_uint_32 format;
    std::vector<std::uint8_t> (*texel)(int x, int y);
    std::vector<std::uint8_t> expected;  // As RGBA, at (2, 5).
};

// Googletest builds the test names from this too, so a name may hold only letters, digits and
// underscores.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

const std::uint8_t COLORMAP[] = {0, 0, 0, 0, 10, 20, 30, 40, 250, 0, 0, 255};

// At (2, 5) the channels are 2 * 40 = 80 and 5 * 30 = 150, the gray is 2 + 5 * 10 = 52, and the
// palette index (2 + 5) % 3 = 1 picks the second colour.
const Layout LAYOUTS[] = {
    {"Rgba",
     PNG_FORMAT_RGBA,
     [](int x, int y) {
         return std::vector<std::uint8_t>{std::uint8_t(x * 40), std::uint8_t(y * 30), 7, 99};
     },
     {80, 150, 7, 99}},
    {"Rgb",
     PNG_FORMAT_RGB,
     [](int x, int y) {
         return std::vector<std::uint8_t>{std::uint8_t(x * 40), std::uint8_t(y * 30), 7};
     },
     {80, 150, 7, 255}},
    {"GrayAndAlpha",
     PNG_FORMAT_GA,
     [](int x, int y) {
         return std::vector<std::uint8_t>{std::uint8_t(x + y * 10), 128};
     },
     {52, 52, 52, 128}},
    {"Palette",
     PNG_FORMAT_RGBA_COLORMAP,
     [](int x, int y) { return std::vector<std::uint8_t>{std::uint8_t((x + y) % 3)}; },
     {10, 20, 30, 40}},
};

void Write(const std::filesystem::path& file, const Layout& layout) {
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) std::ranges::copy(layout.texel(x, y), std::back_inserter(texels));
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = SIZE.x,
                    .height = SIZE.y,
                    .format = layout.format,
                    .colormap_entries = std::size(COLORMAP) / 4};
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, texels.data(), 0, COLORMAP)) << image.message;
}

class PngReaderLayoutTest : public testing::TestWithParam<Layout> {};

TEST_P(PngReaderLayoutTest, ReadsBandsAsRgbaUpToTheLastRow) {
    const Testing::TemporaryFolder folder;
    Write(folder / "a.png", GetParam());
    PngReader reader(folder / "a.png");
    ASSERT_EQ(reader.Size(), SIZE);

    // Bands of three rows: the last has one.
    std::vector<std::uint8_t> picture, band(reader.RowBytes() * 3);
    // Seven rows come as 3, 3 and 1, then 0 ends the loop. The band keeps its full size, so only
    // the rows just read are copied.
    for (int rows; (rows = reader.Read(band)) != 0;)
        picture.insert(picture.end(), band.begin(), band.begin() + rows * reader.RowBytes());
    ASSERT_EQ(picture.size(), reader.RowBytes() * SIZE.y);
    const std::size_t at = std::size_t{5 * SIZE.x + 2} * 4;
    EXPECT_EQ(std::vector(picture.begin() + at, picture.begin() + at + 4), GetParam().expected);
    // Five bytes cannot hold a row of 12, which is refused even when no rows are left.
    EXPECT_THROW(reader.Read(std::span(band).first(5)), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Each, PngReaderLayoutTest, testing::ValuesIn(LAYOUTS), testing::PrintToStringParamName());

TEST(PngReaderTest, ReportsMissingDamagedAndCutShortFiles) {
    const Testing::TemporaryFolder folder;
    EXPECT_THROW(PngReader(folder / "missing.png"), std::runtime_error);
    folder.Write("damaged.png", "not a picture");
    EXPECT_THROW(PngReader(folder / "damaged.png"), std::runtime_error);

    Write(folder / "whole.png", LAYOUTS[0]);
    std::ifstream whole(folder / "whole.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    // The cut takes the closing chunk of 12 bytes and the end of what comes before it. The header
    // stays whole, so the constructor succeeds and `Read` has to report the damage.
    folder.Write("short.png", bytes.substr(0, bytes.size() - 30));
    PngReader reader(folder / "short.png");
    std::vector<std::uint8_t> rows(reader.RowBytes() * SIZE.y);
    EXPECT_THROW(reader.Read(rows), std::runtime_error);
}

}  // namespace
}  // namespace Engine

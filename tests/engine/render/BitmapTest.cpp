/*
 * Checks that resizing interpolates between texel centres, and that a picture saved as PNG comes
 * back exactly, as JPEG only nearly, while a missing folder or a damaged file throws.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

TEST(BitmapTest, ResizingBlendsNeighboursAndKeepsTheEdges) {
    Bitmap ramp({2, 1}, {0, 0, 0, 255});
    ramp.At(1, 0).r = 200;
    // Texel centres of the wide picture lie at -0.25, 0.25, 0.75 and 1.25 in the ramp; held to its
    // ends 0 and 1, they give 0, 50, 150 and 200.
    const Bitmap wide = ramp.Resized({4, 2});
    EXPECT_EQ((std::array<int, 4>{wide.At(0, 1).r, wide.At(1, 1).r, wide.At(2, 1).r, wide.At(3, 1).r}),
              (std::array{0, 50, 150, 200}));
    EXPECT_EQ(ramp.Resized({1, 1}).At(0, 0).r, 100);
}

TEST(BitmapTest, SurvivesBothFileFormatsAndReportsFailures) {
    const Testing::TemporaryFolder folder;
    Bitmap picture({33, 17}, {200, 100, 50, 255});
    picture.At(32, 0) = {1, 2, 3, 4};

    picture.SavePng(folder / "a.png");
    EXPECT_TRUE(std::ranges::equal(Bitmap::Load(folder / "a.png").Pixels(), picture.Pixels()));
    picture.SaveJpeg(folder / "a.jpg", 90);
    EXPECT_NEAR(Bitmap::Load(folder / "a.jpg").At(0, 16).r, 200, 3);

    EXPECT_THROW(picture.SaveJpeg(folder / "missing/a.jpg", 90), std::runtime_error);
    folder.Write("damaged.png", "not a picture");
    EXPECT_THROW(Bitmap::Load(folder / "damaged.png"), std::runtime_error);
}

}  // namespace
}  // namespace Engine

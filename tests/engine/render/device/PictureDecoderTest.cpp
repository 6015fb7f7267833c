/*
 * Checks a decoder that reads PNG files on worker threads and hands over premultiplied RGBA rows
 * in bands, with a half-size copy on request. `Start` returns a reading; `Take` passes on what has
 * arrived, and `Finish` stays until the picture is whole or has failed, reading it itself if no
 * thread has begun. Both deliver through the callback from `Received::Into`, which puts the bands
 * together for comparison with the same file read in one go by `PngReader`.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PngReader.h"
#include "engine/render/device/PictureDecoder.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

/// Pictures whose texels tell their place, half of them see-through, and what reading one should give.
class PictureDecoderTest : public ::testing::Test {
protected:
    std::filesystem::path MakePicture(Int2 size, int seed) {
        Bitmap picture(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const auto byte = [](int value) { return static_cast<std::uint8_t>(value & 0xff); };
                // Green and blue hold the low and high byte of the row, so that a misplaced band
                // shows: row 1300 gives 20 and 5. The alpha alternates, so that premultiplying
                // matters for every other texel.
                picture.At(x, y) = {byte(x + seed), byte(y), byte(y >> 8), byte((x + y) % 2 ? 255 : 100 + seed)};
            }
        }
        // The seed names the file, so pictures of one test need different seeds or the later one
        // overwrites the earlier.
        const std::filesystem::path file = folder / fmt::format("picture-{}.png", seed);
        picture.SavePng(file);
        return file;
    }

    static std::vector<std::uint8_t> Expected(const std::filesystem::path& file) {
        PngReader picture(file);
        std::vector<std::uint8_t> texels(picture.RowBytes() * picture.Size().y);
        picture.Read(texels);
        PictureDecoder::Premultiply(texels);
        return texels;
    }

    /// Gathers what the decoder hands over into a whole picture.
    struct Received {
        explicit Received(Int2 size)
            : texels(static_cast<std::size_t>(size.x) * size.y * 4),
              rowBytes(size.x * 4),
              half(static_cast<std::size_t>(size.x / 2) * (size.y / 2) * 4),
              halfRowBytes(size.x / 2 * 4) {}

        // The callback holds `this`, so the `Received` must stay in place for as long as it is
        // used. `top` counts rows of the level delivered: level 1 is the half-size copy, otherwise
        // it is the full picture.
        PictureDecoder::Receive Into() {
            return [this](int level, int top, std::span<const std::uint8_t> rows) {
                // A band of the copy with `top` 10 and 5 rows needs 30 full rows received before
                // it.
                if (level == 1) {
                    // Each band of the copy comes after the rows that it is made from.
                    EXPECT_LE(2 * (top + rows.size() / halfRowBytes), rowsReceived);
                    std::ranges::copy(rows, half.begin() + top * halfRowBytes);
                    return;
                }
                std::ranges::copy(rows, texels.begin() + top * rowBytes);
                rowsReceived = top + rows.size() / rowBytes;
                bands += 1;
            };
        }

        std::vector<std::uint8_t> texels;
        std::size_t rowBytes;
        std::vector<std::uint8_t> half;
        std::size_t halfRowBytes;
        std::size_t rowsReceived = 0;
        int bands = 0;
    };

    Testing::TemporaryFolder folder;
};

TEST_F(PictureDecoderTest, PicturesReadOnOtherThreadsArriveWholeInAnyOrderAskedFor) {
    // Each more than the bands that may wait, so that threads stop for room while the last is waited for.
    constexpr Int2 SIZE{1024, 1500};
    PictureDecoder decoder(2);
    std::vector<std::filesystem::path> files;
    std::vector<std::shared_ptr<PictureReading>> readings;
    for (int seed = 0; seed < 4; ++seed) {
        files.push_back(MakePicture(SIZE, seed));
        readings.push_back(decoder.Start(files.back(), SIZE));
    }

    // The first is taken as it comes, a frame at a time; the others are waited for, the last asked for first.
    Received first(SIZE);
    while (!decoder.Take(*readings[0], first.Into())) std::this_thread::yield();
    EXPECT_GT(first.bands, 1) << "a picture comes a band at a time";
    EXPECT_EQ(first.texels, Expected(files[0]));
    // Pictures 1 and 2 may hold both threads, stopped for room, while 3 is waited for; that must
    // not end in a deadlock.
    for (int seed = 3; seed > 0; --seed) {
        Received rest(SIZE);
        decoder.Finish(*readings[seed], rest.Into());
        EXPECT_EQ(rest.texels, Expected(files[seed])) << seed;
        EXPECT_TRUE(readings[seed]->Error().empty());
    }
}

TEST_F(PictureDecoderTest, APictureThatNoThreadHasBegunIsReadByTheOneThatWaitsForIt) {
    constexpr Int2 SIZE{64, 5000};
    const std::filesystem::path file = MakePicture(SIZE, 1);
    // Without threads `Take` has nothing to deliver, and `Finish` has to read on the calling
    // thread.
    PictureDecoder decoder(0);
    const auto reading = decoder.Start(file, SIZE);
    Received received(SIZE);
    EXPECT_FALSE(decoder.Take(*reading, received.Into()));
    EXPECT_EQ(received.bands, 0);
    EXPECT_TRUE(decoder.Finish(*reading, received.Into()));
    EXPECT_EQ(received.texels, Expected(file));
    EXPECT_FALSE(decoder.Finish(*reading, received.Into())) << "once whole, nothing is waited for";
}

TEST_F(PictureDecoderTest, ACancelledPictureMakesWayAndADamagedOneSaysWhy) {
    constexpr Int2 SIZE{1024, 3000};
    PictureDecoder decoder(1);
    const auto cancelled = decoder.Start(MakePicture(SIZE, 1), SIZE);
    const auto wrongSize = decoder.Start(MakePicture({8, 8}, 2), SIZE);
    std::ofstream(folder / "damaged.png") << "not a picture";
    const auto damaged = decoder.Start(folder / "damaged.png", {8, 8});
    const std::filesystem::path file = MakePicture(SIZE, 3);
    const auto wanted = decoder.Start(file, SIZE);
    // Nobody takes this picture's bands, so the only thread could stay stopped for room on it;
    // cancelling lets the thread go on to the pictures behind it.
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsCancelled());

    Received received(SIZE);
    for (const auto& failing : {wrongSize, damaged}) {
        decoder.Finish(*failing, received.Into());
        EXPECT_FALSE(failing->Error().empty());
    }
    EXPECT_NE(wrongSize->Error().find("is not 1024 x 3000"), std::string::npos) << wrongSize->Error();
    // The failing pictures handed over nothing, so `received` is still unused for the wanted one.
    EXPECT_EQ(received.bands, 0);
    decoder.Finish(*wanted, received.Into());
    EXPECT_EQ(received.texels, Expected(file));
}

TEST_F(PictureDecoderTest, AHalfSizeCopyIsReadWithThePictureWhenAskedFor) {
    constexpr Int2 SIZE{1024, 1501};  // Many bands, and an odd last row that the copy leaves out.
    const std::filesystem::path file = MakePicture(SIZE, 5);
    PictureDecoder decoder(1);
    const auto plain = decoder.Start(file, SIZE);
    const auto halved = decoder.Start(file, SIZE, /*withHalfSize=*/true);

    Received withoutCopy(SIZE), withCopy(SIZE);
    decoder.Finish(*plain, withoutCopy.Into());
    EXPECT_EQ(withoutCopy.half, std::vector<std::uint8_t>(withoutCopy.half.size())) << "no copy unless asked";
    decoder.Finish(*halved, withCopy.Into());
    const std::vector<std::uint8_t> full = Expected(file);
    EXPECT_EQ(withCopy.texels, full);
    // The copy is 512 x 750, so (511, 749) is its last texel, made from columns 1022 and 1023 of
    // rows 1498 and 1499.
    for (const Int2& at : {Int2(0, 0), Int2(511, 749), Int2(200, 300)}) {
        for (int channel = 0; channel < 4; ++channel) {
            const auto texel = [&](int x, int y) { return full[(y * SIZE.x + x) * 4 + channel]; };
            const int sum = texel(2 * at.x, 2 * at.y) + texel(2 * at.x + 1, 2 * at.y) + texel(2 * at.x, 2 * at.y + 1) +
                            texel(2 * at.x + 1, 2 * at.y + 1);
            // Adding 2 before dividing by 4 rounds to the nearest, with halves going up. The mean
            // is taken of premultiplied values, as `full` holds them.
            EXPECT_EQ(withCopy.half[(at.y * (SIZE.x / 2) + at.x) * 4 + channel], (sum + 2) / 4)
                << at.x << ", " << at.y << " channel " << channel;
        }
    }
}

TEST(PictureDecoderHalve, EachTexelIsTheMeanOfItsTwoByTwoAndAnOnlyRowOrColumnStands) {
    struct Case {
        int width;
        std::vector<std::uint8_t> rows, half;
    };
    // In the first case the channels add up to 258, 259, 260 and 261, which all round to 65. The
    // number of rows follows from the size: 12 bytes at a width of 1 are three rows, of which the
    // first two give (7 + 9) / 2 = 8.
    const std::vector<Case> cases{
        {2, {0, 0, 0, 0, 255, 255, 255, 255, 1, 2, 3, 4, 2, 2, 2, 2}, {65, 65, 65, 65}},
        {3, {10, 20, 30, 40, 30, 40, 50, 60, 99, 99, 99, 99}, {20, 30, 40, 50}},  // One row, odd column left out.
        {1, {7, 8, 9, 10, 9, 10, 11, 12, 50, 50, 50, 50}, {8, 9, 10, 11}},        // One column, odd row left out.
        {1, {5, 6, 7, 8}, {5, 6, 7, 8}},
    };
    for (const Case& each : cases) EXPECT_EQ(PictureDecoder::Halve(each.rows, each.width), each.half) << each.width;
}

}  // namespace
}  // namespace Engine

/*
 * Cooks a storyboard into a Theora film, decodes it again with an outside tool, and reduces each
 * frame to four marks that show where the picture is bright. The white card from SetUp is the only
 * bright thing, so the marks follow its moves.
 */
#include "content/cook/Process.h"
#include "tools/cook/CookTest.h"

namespace Cook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoStepTest : public CookTest {
protected:
    void SetUp() override {
        source.Write("art/film/card.svg", Svg("<g id='face'><rect width='100' height='100' fill='#fff'/></g>"));
        source.Write("sound/tone.sox", "[short]\n0: synth 0.2 sine 440\n");
    }

    /// Decoded by the codec's own tool: for each frame, '#' for a bright quarter and '.' for a dark one, row by row.
    std::vector<std::string> Quarters() const {
        constexpr size_t SIDE = 16;
        RunTool({"theora_dump_video", "--raw", "-o", build / "frames", Out("video/film.ogv")});
        const std::string samples = ReadFile(build / "frames");
        std::vector<std::string> frames;
        // A decoded frame is 16 x 16 bytes of brightness followed by two colour planes of 8 x 8,
        // 384 bytes in all. Only the brightness is looked at.
        for (size_t start = 0; start < samples.size(); start += SIDE * SIDE * 3 / 2) {
            frames.emplace_back();
            // The middles of the four quarters, as row times width plus column: 12 * 16 + 4 is the
            // lower left one.
            for (const size_t centre : {4 * SIDE + 4, 4 * SIDE + 12, 12 * SIDE + 4, 12 * SIDE + 12}) {
                // A plain char may be signed, and then a bright sample would be negative.
                frames.back() += static_cast<unsigned char>(samples.at(start + centre)) > 128 ? '#' : '.';
            }
        }
        return frames;
    }
};

TEST_F(VideoStepTest, FilmsTheMovesAndFollowsItsDrawings) {
    source.Write("video/film.yaml", R"(
size: [16, 16]
sound: tone/short
shots:
  - seconds: 1
    layers: [{drawing: film/card, scale: 9, position: [-480, 480], keys: [{at: 0.5, position: [480, -480]}]}]
  - {seconds: 0.5, layers: []}
)");
    ASSERT_THAT(Cook().errors, IsEmpty());
    const std::vector<std::string> frames = Quarters();
    // 1.5 seconds at 24 frames each.
    ASSERT_EQ(frames.size(), 36u);
    // The card starts at the upper left and reaches the lower right after half a second, where it
    // stays until the shot ends with frame 23. Frame 24 opens the empty shot.
    EXPECT_THAT((std::array{frames[0], frames[23], frames[24]}), ElementsAre("#...", "...#", "...."));

    // The storyboard is untouched, but the card is now black, the default fill of SVG. Only a film
    // made anew can be dark in its first frame.
    source.Write("art/film/card.svg", Svg("<rect width='100' height='100'/>"));
    ASSERT_THAT(Cook().errors, IsEmpty());
    EXPECT_EQ(Quarters().at(0), "....");
}

TEST_F(VideoStepTest, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"size: [100, 100]", "1: each side must be a multiple of 16"},
        {"shots:\n- {seconds: 1, layer: []}", "2: unknown field 'layer'"},
        {"shots:\n- {seconds: 1, layers: [{drawing: film/card, pieces: [back]}]}",
         "2: unknown sprite 'film/card/back'"},
        {"shots:\n- {seconds: 1, layers: [{drawing: film/card, keys: [{at: 1}, {at: 1}]}]}",
         "2: each key must come later"},
        {"shots: [{seconds: 1, layers: [{drawing: film/absent}]}]", "1: needs art/film/absent"},
    };
    for (const auto& [storyboard, error] : cases) {
        source.Write("video/film.yaml", storyboard);
        EXPECT_THAT(Cook().errors, ElementsAre(testing::StartsWith("video/film.yaml:" + error)));
    }
}

}  // namespace
}  // namespace Cook

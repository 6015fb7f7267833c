/*
 * Plays a one-second test clip through a VideoPlayer in a small scene and checks its clock,
 * picture, sound and failures. The scene leads the player's frames into a render texture that an
 * Image shows, so the tests can read colours off the captured screen. The player's events raise
 * two counters, which run on through a test unless it clears them.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "support/GameTest.h"
#include "support/Listening.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using Testing::Listen;
using testing::SizeIs;

/// The clip lasts a second and hums at 440 Hz. Its top is white; its bottom is red, and blue from half way.
class VideoPlayerTest : public Testing::GameTest {
protected:
    VideoPlayerTest() {
        // The texture is added before the scene, as the player and the picture both name it.
        AddAssets("RenderTexture: {Surface: {}}");
        LoadScene(R"(
- name: Cinema
  Canvas: {}
  VideoPlayer: {clip: cards, target: Surface}
  children: [{name: Picture, size: [400, 400], Image: {texture: Surface}}]
)");
        player = &Find<VideoPlayer>("Cinema");
        player->onEnded.Add([this] { ++endings; });
        player->onError.Add([this](const std::string&) { ++errors; });
    }

    /// The nearest pure colours above and below the middle of the screen.
    static std::pair<Pixel, Pixel> Picture() {
        const Bitmap screen = Service<Renderer>().Capture();
        const auto pureAt = [&screen](int offset) {
            // Decoded colours come close to the pure ones without equalling them, so each channel
            // snaps at 128: {250, 12, 9} becomes {255, 0, 0}.
            const auto pure = [](int channel) { return static_cast<std::uint8_t>(channel > 128 ? 255 : 0); };
            const Pixel pixel = screen.At(screen.Size().x / 2, screen.Size().y / 2 + offset);
            return Pixel{pure(pixel.r), pure(pixel.g), pure(pixel.b)};
        };
        return {pureAt(-100), pureAt(100)};
    }

    Ref<VideoPlayer> player;
    int endings = 0;
    int errors = 0;
};

TEST_F(VideoPlayerTest, KeepsTimeThroughAPauseAndEndsOnce) {
    // The clip must run on although game time stands still.
    Time::SetScale(0);
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    // The first frame goes to preparing; the other 30, at 1/60 s each, make the 0.5 s.
    RunFrames(31);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_NEAR(player->CurrentTime(), 0.5, 0.001);

    player->Pause();
    RunFrames(120);
    player->Play();
    // 0.5 s and 28/60 s stay short of the clip's second; four frames more pass it.
    RunFrames(28);
    EXPECT_EQ(endings, 0);
    RunFrames(4);
    EXPECT_EQ(endings, 1);
    RunFrames(120);
    EXPECT_EQ(endings, 1);

    // Play after the end starts again from zero, and again spends a frame first: 15/60 s is 0.25
    // s.
    player->Play();
    RunFrames(16);
    EXPECT_NEAR(player->CurrentTime(), 0.25, 0.001);
}

TEST_F(VideoPlayerTest, IsSeenAndHeard) {
    constexpr Pixel WHITE_CARD{255, 255, 255}, RED_CARD{255, 0, 0}, BLUE_CARD{0, 0, 255};
    Service<Audio>().MixIntoMemory();
    player->Play();
    // Listening also moves the clip on by 0.4 s, so the 0.2 s below take it past the half where
    // red turns blue.
    EXPECT_NEAR(Listen(0.4f).frequency, 440, 20);
    EXPECT_EQ(Picture(), std::pair(WHITE_CARD, RED_CARD));
    RunSeconds(0.2f);
    EXPECT_EQ(Picture(), std::pair(WHITE_CARD, BLUE_CARD));

    player->Pause();
    EXPECT_LT(Listen(0.1f).peak, 0.001);
    player->Play();
    player->GetObject().SetActive(false);
    EXPECT_LT(Listen(0.1f).peak, 0.001);
}

TEST_F(VideoPlayerTest, ADamagedClipAlwaysEndsOrFails) {
    const Testing::TemporaryFolder folder;
    const std::string whole = ReadFile(player->Clip()->File());
    for (const size_t kept : {size_t{0}, size_t{100}, whole.size() / 2, whole.size() - 50}) {
        VideoClip damaged(folder / "damaged.ogv");
        folder.Write("damaged.ogv", whole.substr(0, kept));
        endings = errors = 0;
        player->SetClip(&damaged);
        player->Play();
        // Twice the clip's length, so by now it must have ended or failed, and done so just once.
        RunSeconds(2);
        EXPECT_EQ(endings + errors, 1) << kept;
        // A clip that ends logs no error, and one that fails logs exactly one.
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }

    errors = 0;
    player->SetClip(nullptr);
    player->Play();
    RunFrames(2);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace Engine

#include <optional>

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/ui/cursor/CursorController.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Orvex {
namespace {

namespace Player = Testing::Player;
using State = CursorController::State;

class OverlayTest : public Testing::GameTest {
protected:
    OverlayTest() {
        LoadScene(R"(
- {template: ui/overlay}
- {name: Screen, Canvas: {}, children: [{name: Go, template: ui/button}]})");
    }

    /// The fader's own channel, behind the queue.
    static FadeEventChannelSO& Fades() { return Asset<FadeEventChannelSO>("PerformFadeChannel"); }
    static float Darkness() { return Find<Engine::Image>("Fader").Alpha(); }
    static void Raise(const std::string& channel, bool value) {
        Asset<BoolEventChannelSO>(channel + "Channel").RaiseEvent(value);
    }
    static bool IsLoadingInFront() { return Find("LoadingScreen").SiblingIndex() > Find("Fader").SiblingIndex(); }
    static State Cursor() { return Find<CursorController>("Cursor").CurrentState(); }
};

TEST_F(OverlayTest, OnlyTheOutermostPairOfFadesIsSeen) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    Fades().FadeOut(0.5f, count);
    Fades().FadeOut(0.5f, count);
    Fades().FadeIn(0.5f, count);
    EXPECT_EQ(calls, 2);
    RunSeconds(0.6f);
    EXPECT_EQ(Darkness(), 1);
    Fades().FadeIn(0.5f, count);
    RunSeconds(0.6f);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_EQ(calls, 4);
}

TEST_F(OverlayTest, ANewFadeCompletesTheOldOneAndWhatThatBegins) {
    std::string order;
    Fades().FadeIn(1, [&] { Fades().Fade(5, {0.5f, 0, 0, 1}, [&] { order += "red "; }); });
    RunSeconds(0.2f);
    Fades().FadeOut(0.5f, [&] { order += "black"; });
    EXPECT_EQ(Darkness(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(order, "red black");
    EXPECT_EQ(Find<Engine::Image>("Fader").GetColor(), Engine::BLACK);
}

TEST_F(OverlayTest, LeavingWaitsForEveryQueuedFade) {
    std::optional<float> darknessAtExit;
    Asset<BaseEventChannelSO>("ExitGameChannel").RegisterListener([&] { darknessAtExit = Darkness(); });
    Asset<FadeEventChannelSO>("FadeChannel").FadeIn(0.5f);
    Asset<FadeEventChannelSO>("FadeChannel").FadeOut(0.5f);
    Asset<BaseEventChannelSO>("ExitAfterFadeChannel").RaiseEvent();
    RunSeconds(0.8f);
    EXPECT_FALSE(darknessAtExit);
    RunSeconds(0.4f);
    EXPECT_EQ(darknessAtExit, 1);
}

TEST_F(OverlayTest, OnlyALongWaitBringsTheLoadingScreenToTheFront) {
    Raise("LoadingScreen", true);
    Raise("LoadingScreen", true);
    RunSeconds(0.3f);
    Raise("LoadingScreen", false);
    RunSeconds(1);
    EXPECT_FALSE(IsLoadingInFront());
    Raise("LoadingScreen", true);
    RunSeconds(0.6f);
    EXPECT_TRUE(IsLoadingInFront());
}

TEST_F(OverlayTest, AShowCancelsTheFadeAway) {
    Raise("LoadingScreenWithoutBackground", true);
    Raise("LoadingScreenWithoutBackground", false);
    RunSeconds(0.3f);
    EXPECT_LT(Find<Engine::CanvasGroup>("Panel").Alpha(), 1);
    Raise("LoadingScreen", true);
    RunSeconds(1);
    EXPECT_TRUE(Find("Poster").IsActive());
    EXPECT_EQ(Find<Engine::CanvasGroup>("Panel").Alpha(), 1);
}

TEST_F(OverlayTest, EachChannelEndsOnlyItsOwnCursorState) {
    const std::tuple<const char*, bool, State> steps[] = {
        {"CursorHover", true, State::Hover},     {"CursorClick", true, State::Click},
        {"CursorHover", false, State::Click},    {"CursorClick", false, State::Normal},
        {"LoadingScreen", true, State::Loading}, {"CursorHover", true, State::Hover},
        {"LoadingScreen", false, State::Hover},  {"CursorRotate", true, State::Rotate},
        {"CursorClick", true, State::Rotate},    {"CursorRotate", false, State::Normal}};
    for (const auto& [channel, value, state] : steps) {
        Raise(channel, value);
        EXPECT_EQ(Cursor(), state) << channel << ' ' << value;
    }
}

TEST_F(OverlayTest, TheCursorLetsGoOfAControlThatIsHiddenOrLockedWhilePressed) {
    Player::Click(Find("Go"));
    EXPECT_TRUE(Find("Hand").IsActive());
    Player::Press(Find("Go"));
    EXPECT_EQ(Cursor(), State::Click);
    Find("Go").SetActive(false);
    EXPECT_EQ(Cursor(), State::Normal);

    Find("Go").SetActive(true);
    Player::Release(Find("Go"));
    Player::Press(Find("Go"));
    Find<Engine::Button>("Go").SetInteractable(false);
    RunFrames();
    EXPECT_EQ(Cursor(), State::Normal);
}

}  // namespace
}  // namespace Orvex

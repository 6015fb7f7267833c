/*
 * Checks how queued key, touch, focus and window events become the state that the game reads in a
 * frame. Push only queues an event, while Player::Send also runs a frame, so a Push followed by a
 * Send puts two events into one frame. Going down and going up show for a single frame, and
 * holding lasts in between.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using Phase = TouchChanged::Phase;

class InputTest : public Testing::GameTest {
protected:
    /// "d", "h" and "u" for went down, is held and went up.
    std::string StateOf(Key key) const {
        return std::string(input.WentDown(key) ? "d" : "") + (input.IsHeld(key) ? "h" : "") +
               (input.WentUp(key) ? "u" : "");
    }

    Input& input = Service<Input>();
};

TEST_F(InputTest, AKeyGoesDownAndUpForOneFrameEachAndDoesNotRepeat) {
    Player::Send(KeyChanged{Key::Space, true});
    EXPECT_EQ(StateOf(Key::Space), "dh");
    EXPECT_TRUE(input.AnyWentDown());
    // A second down without an up between is a keyboard's repeat, so it must not count as a new
    // press.
    Player::Send(KeyChanged{Key::Space, true});
    EXPECT_EQ(StateOf(Key::Space), "h");
    EXPECT_FALSE(input.AnyWentDown());
    Player::Send(KeyChanged{Key::Space, false});
    EXPECT_EQ(StateOf(Key::Space), "u");
    RunFrames();
    EXPECT_EQ(StateOf(Key::Space), "");

    input.Push(KeyChanged{Key::Space, true});
    Player::Send(KeyChanged{Key::Space, false});
    EXPECT_EQ(StateOf(Key::Space), "du") << "a tap within one frame is not lost";
}

TEST_F(InputTest, FindsKeysByName) {
    // Spaces and letter case do not matter in these names, but a mere beginning such as "lef"
    // finds nothing.
    const std::pair<const char*, std::optional<Key>> cases[]{
        {"escape", Key::Escape}, {"left shift", Key::LeftShift},  {"7", Key::Digit7},    {"F12", Key::F12},
        {"f", Key::F},           {"MouseRight", Key::MouseRight}, {"lef", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, key] : cases) EXPECT_EQ(FindKey(name), key) << name;
}

TEST_F(InputTest, LosingFocusLetsGoOfKeysAndButtons) {
    std::vector<bool> heard;
    input.onFocusChanged.Add([&](bool hasFocus) { heard.push_back(hasFocus); });
    Player::Send(KeyChanged{Key::LeftAlt, true});
    Player::Press({10, 10});
    // The ups of these keys would go to another window, so without this release they would seem
    // held forever.
    Player::Send(FocusChanged{false});
    EXPECT_EQ(StateOf(Key::LeftAlt), "u");
    EXPECT_EQ(StateOf(Key::MouseLeft), "u");
    EXPECT_FALSE(input.IsAnyHeld());
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(InputTest, CountsEveryFingerButFollowsOnlyTheFirst) {
    Player::Send(TouchChanged{{100, 100}, Phase::Began, 7});
    // The pointer jumps to where the first finger lands, and that jump does not count as motion.
    EXPECT_EQ(input.PointerMotion(), Vec2());
    Player::Send(TouchChanged{{500, 500}, Phase::Began, 8});
    input.Push(TouchChanged{{600, 600}, Phase::Moved, 8});
    // Both fingers move in this frame. The pointer follows finger 7 from (100, 100), which gives
    // (10, -5).
    Player::Send(TouchChanged{{110, 95}, Phase::Moved, 7});
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.PointerPosition(), Vec2(110, 95));
    EXPECT_EQ(input.PointerMotion(), Vec2(10, -5));

    Player::Send(TouchChanged{{600, 600}, Phase::Ended, 8});
    // The first finger acts as the left mouse button, so lifting the second one leaves the button
    // held.
    EXPECT_EQ(StateOf(Key::MouseLeft), "h");
    Player::Send(TouchChanged{{110, 95}, Phase::Ended, 7});
    EXPECT_EQ(StateOf(Key::MouseLeft), "u");
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, PassesOnResizeAndQuit) {
    Player::Send(WindowResized{800, 600});
    // The new size must have reached the screen service within the frame that handles the event.
    EXPECT_EQ(Service<Screen>().Size(), Vec2(800, 600));
    Player::Send(QuitRequested{});
    EXPECT_TRUE(App().IsQuitting());
}

}  // namespace
}  // namespace Engine

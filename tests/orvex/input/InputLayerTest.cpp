/*
 * Sends key presses to small scenes and checks which handlers hear them, depending on layers, on
 * being topmost and on canvas groups. Most scenes use the escapable template, whose object
 * switches itself off on the cancel key, so an inactive object is one that heard it. The held key
 * is checked through the values raised on a channel instead.
 */
#include "engine/render/CanvasGroup.h"
#include "kelmor/ui/window/SendToTopUIBehaviour.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Orvex {
namespace {

namespace Player = Testing::Player;
using Engine::Key;

class InputLayerTest : public Testing::GameTest {
protected:
    InputLayerTest() {
        AddAssets(R"(
InputActionSO: {HoldKey: {useKeyCode: false, keyName: space, inputType: Hold}}
IntEventChannelSO: {HeardChannel: })");
        AddFile(
            "templates/escapable.yaml",
            "InputActionHandler: {inputAction: CancelKey, invokeTarget: Events, onInputAction: [^.SetActive: false]}");
    }
};

TEST_F(InputLayerTest, OnePressReachesOnlyTheTopLayerEvenWhenThatUncoversAnother) {
    LoadScene(R"(
- {name: Upper, template: escapable, InputLayerHandler: {}}
- {name: Lower, template: escapable, InputLayerHandler: {}}
- {name: Manager, InputManager: {}})");
    // Coming back on puts Upper's layer above Lower's.
    Find("Upper").SetActive(false);
    Find("Upper").SetActive(true);
    // Upper goes off during this very press and leaves Lower on top, yet Lower must wait for the
    // next one.
    Player::Tap(Key::Escape);
    EXPECT_FALSE(Find("Upper").IsActive());
    EXPECT_TRUE(Find("Lower").IsActive());
    Player::Tap(Key::Escape);
    EXPECT_FALSE(Find("Lower").IsActive());
}

TEST_F(InputLayerTest, TheHandlerLastSentToTheTopHasTheKey) {
    LoadScene(R"(
- {name: First, template: escapable, SendToTopUIBehaviour: {}, InputActionHandler: {onlyTriggerWhenTopAction: true}}
- {name: Second, template: escapable, InputActionHandler: {onlyTriggerWhenTopAction: true}}
- {name: Manager, InputManager: {}})");
    // Both handlers answer only when topmost, so a single tap shows which of them is.
    Find<Kelmor::SendToTopUIBehaviour>("First").SendToTop();
    Player::Tap(Key::Escape);
    EXPECT_FALSE(Find("First").IsActive());
    EXPECT_TRUE(Find("Second").IsActive());
}

TEST_F(InputLayerTest, AGroupBlocksKeysUnlessANearerOneIgnoresIt) {
    LoadScene(R"(
- name: Faded
  CanvasGroup: {blocksRaycasts: false}
  children:
    - {name: Blocked, template: escapable}
    - {name: Free, template: escapable, CanvasGroup: {ignoreParentGroups: true}})");
    // Blocked inherits the refusal of Faded's group, while Free's own group cuts it off from its
    // parents.
    Player::Tap(Key::Escape);
    EXPECT_TRUE(Find("Blocked").IsActive());
    EXPECT_FALSE(Find("Free").IsActive());
}

TEST_F(InputLayerTest, AHeldKeyFiresEveryFrameAndCancelsOnce) {
    LoadScene(R"(
- name: Skip
  InputActionHandler: {inputAction: HoldKey, invokeTarget: Events,
                       onInputAction: [HeardChannel.RaiseEvent: 1], onInputCanceledAction: [HeardChannel.RaiseEvent: 0]})");
    std::vector<int> heard;
    Asset<IntEventChannelSO>("HeardChannel").RegisterListener([&heard](int value) { heard.push_back(value); });
    Player::Send(Engine::KeyChanged{Key::Space, true});
    RunFrames(2);
    Player::Send(Engine::KeyChanged{Key::Space, false});
    RunFrames(2);
    // The press and two frames bring three ones in all. The release brings a single zero, and the
    // frames after it add nothing.
    EXPECT_THAT(heard, testing::ElementsAre(1, 1, 1, 0));
}

}  // namespace
}  // namespace Orvex

/*
 * Loads small scenes, drives them with key changes or a channel, and reads back the notes or
 * active flags they leave.
 */
#include "orvex/channel/BoolEventChannelSO.h"
#include "support/Player.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

using Engine::Key;
using WiredInputTest = Testing::TraceTest;

TEST_F(WiredInputTest, KeysFireAsTheyGoDownStayDownAndGoUp) {
    LoadScene(R"(
- name: Keys
  KeyInputReader:
    keyInputs:
      - {keyCode: Space, onKeyInputEvent: [Trace.Note: down]}
      - {keyCode: Space, inputType: Hold, onKeyInputEvent: [Trace.Note: hold]}
      - {keyCode: A, useKeyCode: false, keyName: space, inputType: Up, onKeyInputEvent: [Trace.Note: up]}
      - {useKeyCode: false, keyName: space, onKeyInputEvent: [Trace.Note: never]}
)");
    Testing::Player::Send(Engine::KeyChanged{Key::Space, true});
    RunFrames();
    Testing::Player::Send(Engine::KeyChanged{Key::Space, false});
    // The third entry fires on Space by its keyName although its keyCode is A. No frames are run
    // after the release, yet "up" is already noted.
    EXPECT_EQ(TakeNotes(), "down hold hold up");
    EXPECT_THAT(CheckContent(),
                testing::ElementsAre(testing::HasSubstr(":8: without a 'keyCode' this key never fires")));
}

TEST_F(WiredInputTest, ATogglerInvertsEachTargetOrSetsThemAll) {
    AddAssets("BoolEventChannelSO: {Lamp}");
    LoadScene(R"(
- name: Switch
  SceneObjectToggler: {onToggleEvent: Lamp, targetObjects: [Glow, Shadow]}
  SceneObjectEvent: {onStartEvent: [Switch.ToggleActiveTargets]}
  children: [{name: Glow, active: false}, {name: Shadow}]
)");
    // The start event has already flipped both: Glow began inactive and Shadow active.
    EXPECT_TRUE(Find("Glow").IsActive());
    EXPECT_FALSE(Find("Shadow").IsActive());
    // A value from the channel is set on both targets. Another flip would have turned Shadow on
    // again.
    Asset<Orvex::BoolEventChannelSO>("Lamp").RaiseEvent(false);
    EXPECT_FALSE(Find("Glow").IsActive() || Find("Shadow").IsActive());
}

}  // namespace
}  // namespace Kelmor

/*
 * Raises one bool channel to four activators that listen to it in different ways, and checks what
 * each has switched.
 */
#include "engine/render/Canvas.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using ActivatorTest = Testing::GameTest;

TEST_F(ActivatorTest, TheListenerRegisteredLastDecidesEvenOnAnInactiveObject) {
    AddAssets("BoolEventChannelSO: {SwitchChannel: }");
    // Both and Inverted each hear the channel through two lists that disagree. The deactivating
    // and the inverted list win, whatever the value.
    LoadScene(R"(
- {name: Plain, ObjectActivator: {targetObject: ., setActiveChannelBoolList: [SwitchChannel]}}
- name: Both
  ObjectActivator: {targetObject: ., setActiveChannelList: [SwitchChannel], setDeactiveChannelList: [SwitchChannel]}
- name: Inverted
  InvertableObjectActivator:
    {targetObject: ., setActiveChannelBoolList: [SwitchChannel], invertedSetActiveChannelBoolList: [SwitchChannel]}
- {name: Screen, Canvas: {}, GraphicRasycastActivator: {raycaster: ., setActiveChannelBoolList: [SwitchChannel]}})");
    // False comes first and switches Plain off, so the true that follows has to reach an object
    // that is already inactive.
    for (const bool value : {false, true}) {
        Asset<BoolEventChannelSO>("SwitchChannel").RaiseEvent(value);
        EXPECT_EQ(Find("Plain").IsActive(), value);
        EXPECT_FALSE(Find("Both").IsActive());
        EXPECT_EQ(Find("Inverted").IsActive(), !value);
        EXPECT_EQ(Find<Engine::Canvas>("Screen").IsRaycasting(), value);
    }
}

}  // namespace
}  // namespace Orvex

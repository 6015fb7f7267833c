#include "engine/render/RenderTexture.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/behaviour/EventActionSequencer.h"
#include "orvex/utility/behaviour/IntervalInvokeEvent.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using testing::ElementsAre;

// Durations are chosen to end between two frames: 0.04 s lasts three of them, 0.09 s six.
class SceneBehaviourTest : public Testing::TraceTest {
protected:
    SceneBehaviourTest() {
        AddAssets(R"(
VoidEventChannelSO: {Go, Cancel, Bell, Horn}
BoolVariableSO: {Ready: false}
RenderTexture: {Deep: {depthStencilFormat: Depth16}, Flat: {depthStencilFormat: None}}
)");
    }

    void LoadSteps(const std::string& steps, const std::string& onStart = "Trace.Note: start") {
        LoadScene(
            "- {name: Tutorial, EventActionSequencer: {triggerChannel: Go, cancelChannel: Cancel, onStartSequence: [" +
            onStart + "], onFinishSequence: [Trace.Note: finish], sequences: [" + steps + "]}}");
    }

    static BaseEventChannelSO& Channel(const char* name) { return Asset<BaseEventChannelSO>(name); }
    static BoolVariableSO& Ready() { return Asset<BoolVariableSO>("Ready"); }
};

TEST_F(SceneBehaviourTest, StepsKeepTheirTimesAndATriggerDuringThemIsIgnored) {
    LoadSteps(R"({onExecuteEvent: [Trace.Note: a, Go.RaiseEvent]}, null,
                 {extraConditions: [Ready], onExecuteEvent: [Trace.Note: skipped], executeTime: 9},
                 {delayTime: 0.04, onExecuteEvent: [Trace.Note: b], executeTime: 0.04},
                 {onExecuteEvent: [Trace.Note: c]})");
    for (int run = 0; run < 2; ++run) {
        Channel("Go").RaiseEvent();
        EXPECT_EQ(NotesOverFrames(20), "0:start 0:a 4:b 7:c 9:finish");
    }
}

TEST_F(SceneBehaviourTest, AStepWaitsForItsConditionsAndForRaisesAfterItsAction) {
    LoadSteps(R"({onExecuteEvent: [Bell.RaiseEvent], waitingEventList: [Bell]},
                 {onExecuteEvent: [Trace.Note: rung], waitingVariableList: [Ready]})");
    Channel("Go").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(10), "0:start");
    Channel("Bell").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(10), "2:rung");
    Ready().SetRuntimeValue(true);
    EXPECT_EQ(NotesOverFrames(10), "3:finish");
}

TEST_F(SceneBehaviourTest, EndingEarlyRaisesEveryChannelThatIsStillAwaited) {
    LoadSteps("{waitingEventList: [Bell]}, {onExecuteEvent: [Trace.Note: unreached], waitingEventList: [Horn]}");
    Channel("Bell").RegisterListener(Noting("bell"));
    Channel("Horn").RegisterListener(Noting("horn"));

    Channel("Go").RaiseEvent();
    Channel("Cancel").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(5), "0:start 0:finish 0:bell 0:horn");

    Channel("Go").RaiseEvent();
    Find("Tutorial").Destroy();
    EXPECT_EQ(NotesOverFrames(5), "0:start 1:finish 1:bell") << "a step that is not reached keeps its mark";
}

TEST_F(SceneBehaviourTest, ACancelledStepLeavesNoTimerRunningForTheNextRun) {
    LoadSteps("{delayTime: 0.09, onExecuteEvent: [Trace.Note: act], executeTime: 0.04}");
    Channel("Go").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(5), "0:start 5:act");
    Channel("Cancel").RaiseEvent();
    Channel("Go").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(20), "0:finish 0:start 5:act 9:finish");
}

TEST_F(SceneBehaviourTest, AnActionMayCancelItsRunAndStartTheNext) {
    LoadSteps(R"({delayTime: 0.04, extraConditions: [not Ready], waitingEventList: [Bell],
                  onExecuteEvent: [Trace.Note: act, Cancel.RaiseEvent, Horn.RaiseEvent]},
                 {onExecuteEvent: [Trace.Note: second]})");
    Channel("Horn").RegisterListener([] {
        Ready().SetRuntimeValue(true);
        Channel("Go").RaiseEvent();
    });
    Channel("Bell").RegisterListener(Noting("bell"));

    // Had the cancelled step gone on to listen, it would have lost its mark, and the bell would ring again at the end.
    Channel("Go").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(20), "0:start 2:act 2:finish 2:bell 2:start 5:second 7:finish");
}

TEST_F(SceneBehaviourTest, ARunCancelledAsItStartsPlaysNoStep) {
    LoadSteps("{onExecuteEvent: [Trace.Note: act]}", "Cancel.RaiseEvent");
    Channel("Go").RaiseEvent();
    EXPECT_EQ(NotesOverFrames(5), "0:finish");
}

TEST_F(SceneBehaviourTest, APlaylistLoopsOrEndsAndStartsOverWhenEnabled) {
    LoadScene(R"(
- name: Looping
  active: false
  IntervalInvokeEvent: &playlist
    delayStartTimer: 0.04
    intervalTimer: 0.04
    delayLoopTimer: 0.09
    onFinishLoop: [Trace.Note: loop]
    intervalEvents:
      - {invokeTime: 0.04, onStartInvoke: [Trace.Note: a], onFinishInvoke: [Trace.Note: a-over]}
      - {invokeTime: 0, onStartInvoke: [Trace.Note: b]}
- {name: Once, IntervalInvokeEvent: {<<: *playlist, loop: false, runOnEnable: false}}
)");
    for (int run = 0; run < 2; ++run) {
        Find("Looping").SetActive(true);
        EXPECT_EQ(NotesOverFrames(20), "3:a 5:a-over 9:b 13:loop 19:a");
        Find("Looping").SetActive(false);
    }

    auto& once = Find<IntervalInvokeEvent>("Once");
    once.StartIntervalEvent();
    once.StartIntervalEvent();
    EXPECT_EQ(NotesOverFrames(13), "3:a 5:a-over 9:b");
    EXPECT_TRUE(once.IsRunning());
    RunFrames();
    EXPECT_FALSE(once.IsRunning());

    once.StartIntervalEvent();
    once.SetEnabled(false);
    EXPECT_EQ(NotesOverFrames(20), "");
}

TEST_F(SceneBehaviourTest, AnObjectsHooksCanBeWired) {
    LoadScene(R"(
- name: Prop
  SceneObjectEvent:
    onAwakeEvent: [Trace.Note: awake]
    onEnableEvent: [Trace.Note: enable]
    onStartEvent: [Trace.Note: start]
    onDisableEvent: [Trace.Note: disable]
    onDestroyEvent: [Trace.Note: destroy]
)");
    Find("Prop").Destroy();
    EXPECT_EQ(NotesOverFrames(1), "0:awake 0:enable 0:start 1:disable 1:destroy");
}

TEST_F(SceneBehaviourTest, OnlyAnUnsupportedTextureFormatIsReplaced) {
    LoadScene(
        "- {name: Fix, RenderTextureFallback: {renderTextures: [Deep, Flat], fallbackFormats: [Depth24Stencil8, "
        "Stencil8]}}");
    EXPECT_EQ(Asset<Engine::RenderTexture>("Deep").GetDepthStencilFormat(), Engine::DepthStencilFormat::Stencil8);
    EXPECT_THAT(TakeInfos(), ElementsAre("RenderTextureFallback: Changed depthStencilFormat of Deep to Stencil8"));
}

}  // namespace
}  // namespace Orvex

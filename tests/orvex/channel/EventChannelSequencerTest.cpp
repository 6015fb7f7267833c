/*
 * Puts requests into a sequencer's queue, through channels or directly, and checks that each one
 * starts only when the one before it has ended. A request ends when its finish callback is called.
 * The tests keep those callbacks and call them when they choose, so the notes taken in between
 * show exactly how far the queue has moved.
 */
#include <fmt/format.h>

#include <map>

#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/channel/sequencer/EventChannelSequencer.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using Engine::Callback;
using testing::ElementsAre;

class EventChannelSequencerTest : public Testing::TraceTest {
protected:
    EventChannelSequencerTest() {
        AddAssets(R"(
VoidEventChannelSO: {CarArrived, RingRequest, Bell}
FadeEventChannelSO: {FadeRequest, Curtain}
IntVariableSO: {Rings: 0}
VariableDatabaseSO: {Store: [Rings]}
)");
        // An arrival travels from CarArrived to RingRequest, through the queue to Bell, and from
        // there into Rings. The sign lights up once Rings reaches 2.
        LoadScene(R"(
- {name: Variables, VariableRuntimeController: {variableDatabaseSO: Store}}
- name: Queue
  EventChannelSequencer:
    sequencerSettingsList:
      - VoidChannelSequencerSettings: {queueChannelList: [RingRequest], invokeChannel: Bell}
      - FadeChannelSequencerSettings: {queueChannelList: [FadeRequest], invokeChannel: Curtain}
- name: Booth
  EventChannelResponse:
    eventResponder:
      - {eventChannelSO: CarArrived, eventResponses: [RingRequest.RaiseEvent]}
      - {eventChannelSO: Bell, eventResponses: [Rings.IncreaseValue]}
  VariableValueResponder:
    variableRespondList: [{variableConditions: [Rings >= 2], onRespondMatch: [Sign.SetActive: true]}]
  children: [{name: Sign, active: false}]
)");
        Asset<FadeEventChannelSO>("Curtain").OnEventRaised.Add([this](float duration, Engine::Color, Callback<> done) {
            Note(fmt::format("fade{}", duration));
            // The callback is kept and not called, so a fade runs until the test ends it. Each new
            // fade replaces the one kept before.
            endFade = done;
        });
    }

    static EventChannelSequencer& Sequencer() { return Find<EventChannelSequencer>("Queue"); }
    static void RequestFade(float duration, Callback<> callback = {}) {
        Asset<FadeEventChannelSO>("FadeRequest").FadeOut(duration, callback);
    }

    /// A request that notes its start and runs until the test finishes it.
    void Request(const std::string& name) {
        Sequencer().AddToEventQueue({name, [this, name](Callback<> finish) {
                                         Note(name);
                                         // Kept by name, so a second request with the same name
                                         // takes the place of the first one's callback when it
                                         // starts.
                                         finishOf[name] = finish;
                                     }});
    }

    Callback<> endFade;
    std::map<std::string, Callback<>> finishOf;
};

TEST_F(EventChannelSequencerTest, ARaiseReachesAConditionThroughAResponderTheQueueAndAVariable) {
    const auto& carArrived = Asset<BaseEventChannelSO>("CarArrived");
    // The queue is idle, so the ring goes straight through within this call.
    carArrived.RaiseEvent();
    EXPECT_EQ(Asset<IntVariableSO>("Rings").GetIntValue(), 1);

    RequestFade(1);
    // The fade now holds the queue. The ring waits behind it and leaves Rings at 1 until endFade
    // lets it through, which makes it 2.
    carArrived.RaiseEvent();
    EXPECT_FALSE(Find("Sign").IsActive()) << "the second ring waits for the fade";
    endFade();
    EXPECT_TRUE(Find("Sign").IsActive());
    EXPECT_THAT(CheckContent(), ElementsAre());
}

TEST_F(EventChannelSequencerTest, ARequestRaisedByTheOneRunningWaitsBehindIt) {
    const auto& ringRequest = Asset<BaseEventChannelSO>("RingRequest");
    int rings = 0;
    Asset<BaseEventChannelSO>("Bell").RegisterListener([&ringRequest, &rings] {
        Note(fmt::format("ring{}", ++rings));
        // Only the first ring asks for another, or the queue would never run empty. Were the
        // second run inside the first, the notes would read "ring1 ring2 rung2 rung2".
        if (rings == 1) ringRequest.RaiseEvent();
        Note(fmt::format("rung{}", rings));
    });
    ringRequest.RaiseEvent();
    EXPECT_EQ(TakeNotes(), "ring1 rung1 ring2 rung2");
}

TEST_F(EventChannelSequencerTest, TheNextFadeStartsAfterTheRequestersCallbackEvenIfThatThrows) {
    RequestFade(1, Noting("done1"));
    RequestFade(2, [] { throw std::runtime_error("requester"); });
    RequestFade(3);
    EXPECT_EQ(TakeNotes(), "fade1");
    endFade();
    EXPECT_EQ(TakeNotes(), "done1 fade2");
    // The requester's exception reaches whoever ended the fade, but the queue has moved on by then
    // and the third fade is running.
    EXPECT_THROW(endFade(), std::runtime_error);
    EXPECT_EQ(TakeNotes(), "fade3");
}

TEST_F(EventChannelSequencerTest, ASecondFinishDoesNotEndAnotherRequest) {
    for (const char* name : {"a", "b", "c"}) Request(name);
    finishOf["a"]();
    // By now b is running. If the finish of a counted again, it would end b and start c.
    finishOf["a"]();
    EXPECT_EQ(TakeNotes(), "a b");
}

TEST_F(EventChannelSequencerTest, AFailingRequestIsLoggedAndDropsOnlyItself) {
    Request("a");
    // A request without an action is passed over silently: the log below has only the two that
    // throw.
    Sequencer().AddToEventQueue({"no action", {}});
    Sequencer().AddToEventQueue({"fails", [](Callback<>) { throw std::runtime_error("early"); }});
    Sequencer().AddToEventQueue({"finishes, then fails", [](Callback<> finish) {
                                     // This request has already ended when it throws, so its
                                     // failure must not end a second one. Otherwise c would start
                                     // while b is still running.
                                     finish();
                                     throw std::runtime_error("late");
                                 }});
    Request("b");
    Request("c");
    finishOf["a"]();
    EXPECT_EQ(TakeNotes(), "a b");
    EXPECT_THAT(TakeInfos(), ElementsAre("Error: early", "Error: late"));
}

TEST_F(EventChannelSequencerTest, RequestsCanBeEndedSkippedAndForgotten) {
    for (const char* name : {"Play Event x", "Play Event y", "Play Event y", "z"}) Request(name);
    // Requests are found by the part of the name after "Play Event". The named y is still waiting
    // here. A y runs once x ends, so the call has not dropped both of them, and z stays behind it.
    Sequencer().FinishEvent("y");
    Sequencer().FinishEvent("x");
    EXPECT_EQ(TakeNotes(), "Play Event x Play Event y");

    // Forgets the running y along with those waiting. The new request therefore starts at once,
    // and nothing old follows when it finishes.
    EventChannelSequencer::ClearEventQueue();
    Request("fresh");
    finishOf["fresh"]();
    EXPECT_EQ(TakeNotes(), "fresh");
}

TEST_F(EventChannelSequencerTest, DisabledItHearsNothingButKeepsItsQueueAndAFadeMayOutliveIt) {
    RequestFade(1);
    RequestFade(2, Noting("done2"));
    // The first fade is running and the second is waiting. The third finds no listener and is
    // lost, while ending the first still starts the second.
    Sequencer().SetEnabled(false);
    RequestFade(3);
    EXPECT_THAT(TakeWarnings(), ElementsAre("No listeners for FadeRequest Event Channel"));
    endFade();

    Find("Queue").Destroy();
    RunFrames();
    // The second fade ends after its sequencer is gone, and its requester is told all the same.
    // Clearing the queue must also work with no sequencer left.
    endFade();
    EventChannelSequencer::ClearEventQueue();
    EXPECT_EQ(TakeNotes(), "fade1 fade2 done2");
}

}  // namespace
}  // namespace Orvex

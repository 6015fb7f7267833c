/*
 * Raises channels of several types and reads from the notes which listeners were called, and in
 * what order. The first tests register their listeners in code, the later ones load responders
 * from a scene and raise the same kinds of channel. TakeNotes also empties the notes, so each
 * check covers only what was raised since the last one.
 */
#include <fmt/format.h>

#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/responder/EventChannelResponse.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using Engine::Callback;
using Engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;

class EventChannelTest : public Testing::TraceTest {
protected:
    EventChannelTest() {
        AddAssets(R"(
VoidEventChannelSO: {Bell, Horn}
BoolEventChannelSO: {Lamp}
IntEventChannelSO: {Count}
FloatEventChannelSO: {Level}
FadeEventChannelSO: {Curtain}
)");
    }
};

TEST_F(EventChannelTest, EachFormOfRaiseCallsItsOwnListenersAndThenThePlainOnes) {
    auto& level = Asset<FloatEventChannelSO>("Level");
    // Registered first and yet noted last: listeners that take a value come before the plain ones,
    // whatever the order of registration.
    level.RegisterListener(Noting("plain"));
    level.RegisterListener([](float value) { Note(fmt::format("{}", value)); });
    level.RegisterListener([](float value, float maxValue) { Note(fmt::format("{}/{}", value, maxValue)); });

    level.RaiseEvent(2);
    EXPECT_EQ(TakeNotes(), "2 plain");
    level.RaiseEvent(3, 10);
    // A raise with a maximum reaches the listener with two parameters and passes over the one with
    // a single parameter. A raise without a value leaves only the plain one.
    EXPECT_EQ(TakeNotes(), "3/10 plain");
    level.RaiseEvent();
    EXPECT_EQ(TakeNotes(), "plain");
}

TEST_F(EventChannelTest, AListenerThatThrowsEndsTheRaise) {
    auto& lamp = Asset<BoolEventChannelSO>("Lamp");
    // The plain listener was registered first, but its turn comes after the one that throws, so it
    // is not reached.
    lamp.RegisterListener(Noting("plain"));
    lamp.RegisterListener([](bool) { throw std::runtime_error("fuse"); });

    EXPECT_THROW(lamp.RaiseEvent(true), std::runtime_error);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(EventChannelTest, AFadeWithoutAHandlerWarnsAndCompletesAtOnce) {
    auto& curtain = Asset<FadeEventChannelSO>("Curtain");
    // A plain listener cannot call the fade's callback, so it does not count as a handler, and it
    // is not called here either.
    curtain.RegisterListener(Noting("plain"));

    curtain.FadeOutAndIn(0.5f, Noting("between"), Noting("after"));
    EXPECT_EQ(TakeNotes(), "between after");
    // One warning for each half of the fade.
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>(2, "No listeners for Curtain Event Channel"));
}

TEST_F(EventChannelTest, AFadeThroughAColourCallsBackBetweenItsHalvesOrAfterThem) {
    auto& curtain = Asset<FadeEventChannelSO>("Curtain");
    Callback<> running;
    curtain.OnEventRaised.Add([&running](float, Color color, Callback<> done) {
        Note(Engine::ToHex(color));
        // The callback is kept so that the loop below can end each half itself, after noting a
        // bar.
        running = done;
    });

    for (const auto& [isBetween, expected] :
         {std::pair{true, "FF0000FF | back FF000000 |"}, {false, "FF0000FF | FF000000 | back"}}) {
        curtain.FadeOutAndIn(1, {1, 0, 0, 1}, Noting("back"), isBetween);
        for (int half = 0; half < 2; ++half) {
            Note("|");
            running();
        }
        EXPECT_EQ(TakeNotes(), expected);
    }
}

TEST_F(EventChannelTest, RespondersOfEveryKindAnswerTheirChannels) {
    LoadScene(R"(
- name: Booth
  EventChannelResponse:
    eventResponder:
      - {eventResponses: [Trace.Note: never]}
      - {multipleChannel: true, eventChannelSO: Horn, eventChannelSOList: [Bell, Count], eventResponses: [Trace.Note: any]}
    boolEventResponder:
      - {eventChannelSO: Lamp, onTrueRespond: [Trace.Note: lit], onFalseRespond: [Trace.Note: dark]}
      - {eventChannelSO: Lamp, invertResponse: true, onTrueRespond: [Trace.Note: owl], onFalseRespond: [Trace.Note: lark]}
    baseEventResponders:
      - IntChannelResponder: {eventChannelSO: Count, checkOperation: MoreThanOrEqual, targetValue: 3, onEventMatch: [Trace.Note: many]}
      - FloatChannelResponder: {eventChannelSO: Level, checkOperation: LowerThan, targetValue: 0.5, onEventMatch: [Trace.Note: low]}
)");
    // Horn gets no answer because multipleChannel makes the responder use its list and leave the
    // single channel aside. For a true Lamp the inverted responder takes its false branch, hence
    // "lit lark".
    const std::pair<Callback<>, const char*> cases[] = {
        {[] { Asset<BaseEventChannelSO>("Bell").RaiseEvent(); }, "any"},
        {[] { Asset<BaseEventChannelSO>("Horn").RaiseEvent(); }, ""},
        {[] { Asset<BoolEventChannelSO>("Lamp").RaiseEvent(true); }, "lit lark"},
        {[] { Asset<BoolEventChannelSO>("Lamp").RaiseEvent(false); }, "dark owl"},
        {[] { Asset<IntEventChannelSO>("Count").RaiseEvent(2); }, "any"},
        {[] { Asset<IntEventChannelSO>("Count").RaiseEvent(3); }, "many any"},
        {[] { Asset<FloatEventChannelSO>("Level").RaiseEvent(0.25f); }, "low"},
        {[] { Asset<FloatEventChannelSO>("Level").RaiseEvent(0.25f, 1); }, ""},
    };
    for (const auto& [raise, expected] : cases) {
        raise();
        EXPECT_EQ(TakeNotes(), expected);
    }
    EXPECT_THAT(CheckContent(), ElementsAre(HasSubstr(":5: a responder needs 'eventChannelSO'")));
}

TEST_F(EventChannelTest, RespondersListenWhileEnabledOrForTheirWholeLife) {
    LoadScene(R"(
- name: Booth
  children:
    - {name: A, EventChannelResponse: {eventResponder: [{eventChannelSO: Bell, eventResponses: [Trace.Note: enabled]}]}}
    - name: B
      EventChannelResponse: {registerOnAwake: true, eventResponder: [{eventChannelSO: Bell, eventResponses: [Trace.Note: alive]}]}
)");
    const auto ring = [] {
        Asset<BaseEventChannelSO>("Bell").RaiseEvent();
        return TakeNotes();
    };
    // Switching off the parent takes A's listener away, while B registered on awake and keeps its
    // own.
    Find("Booth").SetActive(false);
    EXPECT_EQ(ring(), "alive");
    Find("Booth").SetActive(true);
    // A registers anew when it is switched on, so it now stands behind B.
    EXPECT_EQ(ring(), "alive enabled");
    Find("Booth").Destroy();
    // Frames are run so that the destruction has taken effect before the next ring, when B must be
    // silent as well.
    RunFrames();
    EXPECT_EQ(ring(), "");
}

}  // namespace
}  // namespace Orvex

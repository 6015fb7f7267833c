/*
 * Tests small interface pieces one at a time, each in a scene written out beside its checks: tween
 * and toggle buttons, blinking, the feedback panel, the toll display, the date label and dragging.
 * Events go in through channels, clicks or direct calls, and the outcome is read from positions,
 * texts and active flags. Where timing counts, the run times lie just before or just after the
 * moment in question.
 */
#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarDataEventChannelSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/setting/GameSettingManager.h"
#include "kelmor/ui/button/ToggleButton.h"
#include "kelmor/ui/button/TweenButton.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "kelmor/ui/drag/DragUIBehaviour.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"
#include "kelmor/ui/view/FeedbackUI.h"
#include "kelmor/ui/view/MainUI.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using Engine::Vec2;
using ButtonsAndViewsTest = Testing::GameTest;

TEST_F(ButtonsAndViewsTest, SelectingATweenButtonReturnsItsRelativeFromTheEndOfItsRise) {
    // Rise and Sink move by a distance from wherever the tab is, not to a fixed height. A tab that
    // sinks before its rise is complete would therefore end below its starting place.
    AddFile("templates/tab.yaml", R"(
Button: {}
TweenButton: {button: ., normalStateAnimation: Sink, selectedStateAnimation: Rise}
children:
  - {name: Rise, TweenAnimation: {animationList: [{tweenType: MoveAnchoredPosition, rectTransform: .., anchoredMoveDistance: [0, 20], duration: 1}]}}
  - {name: Sink, TweenAnimation: {animationList: [{tweenType: MoveAnchoredPosition, rectTransform: .., anchoredMoveDistance: [0, -20], duration: 1}]}})");
    LoadScene(R"(
- {name: First, template: tab}
- {name: Second, template: tab, TweenButton: {otherRelatedButtons: [First, Third]}}
- {name: Third, template: tab})");
    const auto height = [](const char* name) { return Find(name).GetTransform().AnchoredPosition().y; };
    Find<TweenButton>("First").TrySetSelectedStateAnimation();
    RunSeconds(0.2f);
    // First is caught partway through its rise. It has to be put at 20 before it sinks by 20,
    // which ends at 0; sinking from where it was would leave it below 0. Third is related too but
    // never rose, so it must not sink to -20.
    Find<TweenButton>("Second").TrySetSelectedStateAnimation();
    RunSeconds(1.1f);
    EXPECT_THAT((std::array{height("First"), height("Second"), height("Third")}), testing::ElementsAre(0, 20, 0));

    // The height changes without any time passing, yet the button does not report the normal state
    // afterwards.
    Find<TweenButton>("Second").InstantNormalState();
    EXPECT_EQ(height("Second"), 0);
    EXPECT_FALSE(Find<TweenButton>("Second").IsNormalState());
}

TEST_F(ButtonsAndViewsTest, AToggleAnnouncesOnlyClicksAndChannelsLockItsButton) {
    AddAssets("VoidEventChannelSO: {LockChannel: , UnlockChannel: }");
    LoadScene(R"(
- name: Switch
  Button: {}
  BaseUIButton: {button: ., enableChannelList: [UnlockChannel], disableChannelList: [LockChannel]}
  ToggleButton: {onToggleOn: [Lamp.SetActive: true], onInstantOff: [Lamp.SetActive: false]}
- {name: Lamp, active: false})");
    std::vector<bool> heard;
    Find<ToggleButton>("Switch").OnValueChanged.Add([&heard](bool isOn) { heard.push_back(isOn); });
    // The first click falls on a locked button and the second on an unlocked one. Had both
    // counted, the list would hold true and then false, and the lamp would be off.
    for (const char* channel : {"LockChannel", "UnlockChannel"}) {
        Asset<Orvex::VoidEventChannelSO>(channel).RaiseEvent();
        Find<Engine::Button>("Switch").Click();
    }
    EXPECT_TRUE(Find("Lamp").IsActive());
    // The instant form runs onInstantOff, which puts the lamp out, but does not call
    // OnValueChanged; the list keeps its single entry.
    Find<ToggleButton>("Switch").SetIsToggled(false, true);
    EXPECT_FALSE(Find("Lamp").IsActive());
    EXPECT_EQ(heard, std::vector{true});
}

TEST_F(ButtonsAndViewsTest, ABlinkThatIsHeldBackResumes) {
    // The first entry of the list is null, and blinking has to pass over it to reach Dot.
    LoadScene("[{name: Hint, BlinkUIBehaviour: {blinkObjects: [~, Dot]}}, {name: Dot}]");
    auto& blink = Find<BlinkUIBehaviour>("Hint");
    blink.StartBlink();
    blink.DisableBehaviour();
    EXPECT_FALSE(Find("Dot").IsActive());
    // No second StartBlink is needed: the blink remembers that it was running, and shows Dot again
    // without waiting for a frame.
    blink.TryEnableBehaviour();
    EXPECT_TRUE(Find("Dot").IsActive());
}

TEST_F(ButtonsAndViewsTest, TheFeedbackPanelAndTheBareDisplayShowAndClear) {
    AddAssets(R"(
CarDataEventChannelSO: {StopChannel: , ChangeChannel: }
VoidEventChannelSO: {GateChannel: }
AnimatorController: {Fold: {on: {closeFeedbackPanel: Shut}, states: {Shut: }}})");
    LoadScene(R"(
- name: Feedback
  active: false
  Text: {}
  Animator: Fold
  FeedbackUI: {feedbackText: ., anim: ., feedbackShowTime: 1, feedbackDeactiveDelay: 0.5,
               feedbackMessages: [{messageType: NoMoney, messageText: Skint}, {messageType: Donation, messageText: Keep it}]}
- {name: Plate, Text: {}}
- name: Toll
  Text: {}
  MainUI: {vehicleNumberText: Plate, paymentAmountText: ., OnCarStopChannel: StopChannel,
           OnGiveChangeChannel: ChangeChannel, OnOpenGateChannel: GateChannel, OnDenyChannel: GateChannel})");
    // The panel starts inactive, so this call has to activate it as well as fill in the text. It
    // stays for 1 second of showing plus 0.5 of delay: still there at 1.4 seconds, gone at 1.6.
    Find<FeedbackUI>("Feedback").FeedbackShowActive(MessageType::NoMoney);
    RunSeconds(1.4f);
    EXPECT_TRUE(Find("Feedback").IsActive());
    EXPECT_EQ(Find<Engine::Text>("Feedback").GetText(), "Skint");
    RunSeconds(0.2f);
    EXPECT_FALSE(Find("Feedback").IsActive());

    Asset<CarDataEventChannelSO>("StopChannel").RaiseEvent({"HV-4172", 12.5f});
    EXPECT_EQ(Find<Engine::Text>("Toll").GetText(), "Rp 12.5");
    // Called directly, with no event on the gate channel; letting the car in empties the number
    // plate.
    Find<MainUI>("Toll").LetCarIn();
    EXPECT_EQ(Find<Engine::Text>("Plate").GetText(), "");
}

TEST_F(ButtonsAndViewsTest, TheDateLabelFollowsTheChosenFormat) {
    AddAssets("VoidEventChannelSO: {NewDayChannel: }");
    LoadScene(
        "- {name: Date, Text: {}, DateUI: {dateText: ., playerDataSO: PlayerData, onChangeChannel: NewDayChannel}}");
    // The format changes after the label exists, and NewDayChannel is not raised, so the label has
    // to follow the setting by itself.
    GameSettingManager::SetCurrentDateFormat("yyyy-MM-dd");
    const std::string& label = Find<Engine::Text>("Date").GetText();
    EXPECT_EQ(label, GameConfigurationSO::GetDate(Asset<PlayerDataSO>("PlayerData").Day(), "yyyy/MM/dd"));
    // The comparison above would also pass if both sides were wrong in the same way; the pattern
    // pins the shape of the date.
    EXPECT_THAT(label, testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2}"));
}

TEST_F(ButtonsAndViewsTest, TheDragClampHeedsAnchorsAndAddsBothCorrections) {
    LoadScene(R"(
- name: Area
  size: 100
  children:
    - {name: Cornered, anchor: bottom-left, position: [95, -8], size: 20}
    - {name: TooWide, position: [-5, 0], size: [150, 10]})");
    const auto clamped = [](const char* name) {
        return DragAreaUIBehaviour::CalculateValidPosition(Find("Area").GetTransform(), Find(name).GetTransform());
    };
    // Measured from the corner it is anchored to, an object of 20 fits in an area of 100 at 0 to
    // 80. So 95 comes back to 80 and -8 goes up to 0.
    EXPECT_EQ(clamped("Cornered"), Vec2(80, 0));
    // Centred at -5, a width of 150 reaches from -80 to 70 in an area from -50 to 50. The left
    // side asks for +30 and the right for -20; together they move it by +10, to 5. Applying just
    // one of them would give 25 or -25.
    EXPECT_EQ(clamped("TooWide"), Vec2(5, 0));
}

TEST_F(ButtonsAndViewsTest, WhatWasDraggedToTheEdgeOfAWideWindowIsInReachWhenItNarrows) {
    auto& screen = Engine::Service<Engine::Screen>();
    screen.SetResolution({2560, 1080});
    LoadScene(R"(
- name: Desk
  template: ui/canvas
  children:
    - name: Reading
      children:
        - {name: Memo, size: [400, 300], DragUIBehaviour: {parentRectTransform: .}}
        - {name: Book, size: [400, 300], DragUIBehaviour: {parentRectTransform: .}})");
    for (const char* name : {"Memo", "Book"}) {
        // The drag is far longer than any window here, so the clamp alone decides where it ends.
        Engine::PointerEvent drag{.delta = {5000, 0}, .dragged = &Find(name), .isDragging = true};
        Find<DragUIBehaviour>(name).OnDrag(drag);
    }
    const auto place = [](const char* name) { return Find(name).GetTransform().AnchoredPosition(); };
    // Half the canvas less half the memo: 1280 - 200 = 1080. After the window narrows it is 960 -
    // 200 = 760.
    EXPECT_EQ(place("Memo"), Vec2(1080, 0));
    Find("Book").SetActive(false);  // Shut, it is in reach when it opens again.

    screen.SetResolution({1920, 1080});
    // Checked without running a frame: the resize itself brings both objects back, the inactive
    // one included.
    EXPECT_EQ(place("Memo"), Vec2(760, 0));
    EXPECT_EQ(place("Book"), Vec2(760, 0));
}

}  // namespace
}  // namespace Kelmor

/*
 * Plays through the button, toggle, slider, scroll view and dropdown with a simulated pointer and
 * checks their looks, values and announcements. The scenes are small canvases written as text, and
 * the expected numbers follow from the sizes given there. Listeners count clicks or collect
 * values, so a missing announcement fails a test as surely as a surplus one. The pointer stays
 * where the last action left it, which later checks of the hovered look depend on.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using testing::ElementsAre;
using testing::IsEmpty;

// The middle of a canvas of 1920 by 1080, where an element without a position lies, and a corner
// spot away from the button.
const Vec2 CENTER{960, 540}, NOWHERE{5, 5};

class ButtonTest : public Testing::GameTest {
protected:
    ButtonTest() {
        LoadScene(R"(
- name: Panel
  Canvas: {}
  CanvasGroup: {}
  children:
    - {name: Buzz, active: false}
    - name: Go
      size: 100
      scale: 2
      Image: {sprite: swatch/shapes/disc}
      Button:
        pressed: {tint: [1, 0, 0, 1], scale: 0.9, offset: [0, -4], sprite: swatch/shapes/frame}
        onLockedPress: [Buzz.SetActive: true]
      children: [{name: Label, size: 50, Image: {}}])");
        // Label lies over the middle of Go, so a press at CENTER meets the child and still has to
        // reach the button.
        button = &Find<Button>("Go");
        button->onClick.AddListener([this] { ++clicks; });
    }

    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, FadesThroughItsLooksEvenWhilePausedAndComesBackToRest) {
    // Game time stands still, so the fades below have to run on unscaled time.
    Time::SetScale(0);
    const Image& image = Find<Image>("Go");
    const Transform& transform = button->GetTransform();
    Player::MoveTo(CENTER);
    EXPECT_EQ(button->ShownState(), ControlState::Hovered);

    Player::Press(CENTER);
    // Some green is left, as the tint is still on its way from white to red.
    EXPECT_GT(image.StateTint().g, 0);
    RunFrames(10);
    EXPECT_EQ(image.StateTint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.ShownSprite(), &Asset<Sprite>("swatch/shapes/frame"));
    // The look multiplies the button's own scale: 2 * 0.9.
    EXPECT_EQ(transform.LocalScale(), Vec2(1.8f));
    EXPECT_EQ(transform.AnchoredPosition(), Vec2(0, -4));

    // Letting go off the button is no click but leaves it selected; the click elsewhere then takes
    // the selection away.
    Player::Release(NOWHERE);
    EXPECT_EQ(button->ShownState(), ControlState::Selected);
    Player::Click(NOWHERE);
    RunFrames(10);
    EXPECT_EQ(button->ShownState(), ControlState::Normal);
    EXPECT_EQ(image.StateTint(), WHITE);
    EXPECT_EQ(image.ShownSprite(), image.GetSprite());
    EXPECT_EQ(transform.LocalScale(), Vec2(2));
    EXPECT_EQ(transform.AnchoredPosition(), Vec2());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ClicksOnlyWithTheLeftButtonAndOnlyWhenNothingLocksIt) {
    // One way to lock the button, with the look it has meanwhile and whether a press sets off
    // onLockedPress.
    struct Lock {
        void (*set)(bool open);
        ControlState look;
        bool buzzes;
    };
    // The lock that buzzes has to come last: nothing switches Buzz off again, so the checks after
    // it would find it active.
    const Lock locks[]{
        {[](bool open) { Find<Button>("Go").SetEnabled(open); }, ControlState::Normal, false},
        {[](bool open) { Find<CanvasGroup>("Panel").SetInteractable(open); }, ControlState::Disabled, false},
        {[](bool open) { Find<Button>("Go").SetInteractable(open); }, ControlState::Disabled, true},
    };
    for (const Lock& lock : locks) {
        lock.set(false);
        EXPECT_EQ(button->ShownState(), lock.look);
        EXPECT_FALSE(PointerTarget::At(CENTER).isInteractable);
        Player::Click(CENTER);
        button->Click();
        EXPECT_EQ(Find("Buzz").IsActive(), lock.buzzes);
        lock.set(true);
        EXPECT_EQ(button->ShownState(), ControlState::Hovered);
    }
    Player::Click(CENTER, PointerButton::Right);
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(PointerTarget::At(CENTER).isInteractable);
    Player::Click(CENTER);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, OneThatChangesAsItIsClickedTakesTheFirstOfEachPairOfQuickPresses) {
    for (const bool repeated : {true, false}) {
        button->takesRepeatedClicks = repeated;
        clicks = 0;
        for (int press = 0; press < 5; ++press) Player::Click(CENTER);
        // Presses 1, 3 and 5 count; 2 and 4 are dropped as the second of a pair.
        EXPECT_EQ(clicks, repeated ? 5 : 3) << "taking repeated clicks: " << repeated;
        // Keeps the presses of one round from pairing with those of the next.
        RunSeconds(1);
    }
}

TEST_F(ButtonTest, AForcedLookLastsUntilTheNextChangeAndAKeptOneUntilReleased) {
    button->ForceLook(ControlState::Pressed);
    EXPECT_EQ(Find<Image>("Go").StateTint(), (Color{1, 0, 0, 1}));
    RunFrames(10);
    EXPECT_EQ(button->ShownState(), ControlState::Pressed);
    Player::MoveTo(CENTER);
    EXPECT_EQ(button->ShownState(), ControlState::Hovered);

    button->KeepSelectedLook(true);
    Player::Click(NOWHERE);
    EXPECT_EQ(button->ShownState(), ControlState::Selected);
    button->KeepSelectedLook(false);
    EXPECT_EQ(button->ShownState(), ControlState::Normal);
}

using ToggleTest = Testing::GameTest;

TEST_F(ToggleTest, FlipsOnClickAndAnnouncesOnlyRealChanges) {
    LoadScene(R"(
- name: Form
  Canvas: {}
  children:
    - {name: Alone, size: 90, Image: {}, Toggle: {checkmark: Tick}, children: [{name: Tick}]})");
    Toggle& toggle = Find<Toggle>("Alone");
    std::string heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard += on ? "+" : "-"; });
    EXPECT_FALSE(Find("Tick").IsActive());
    Player::Click(Find("Alone"));
    Player::Click(Find("Alone"));
    // Already off, so nothing is announced; the silent change after it still has to move the
    // checkmark.
    toggle.SetOn(false);
    toggle.SetOnSilently(true);
    EXPECT_EQ(heard, "+-");
    EXPECT_TRUE(Find("Tick").IsActive());
}

using SliderTest = Testing::GameTest;

TEST_F(SliderTest, FollowsThePointerOnAScaledCanvasAndAnnouncesOnlyChanges) {
    // At half the size of the canvas, the 400 units of the slider are 200 pixels, from 380 to 580.
    Service<Screen>().SetResolution({960, 540});
    LoadScene(R"(
- Canvas: {}
  children:
    - name: Volume
      size: [400, 40]
      Image: {}
      Slider: {max: 10, wholeNumbers: true, fill: Volume, handle: Knob}
      children: [{name: Knob, size: 40}])");
    Slider& slider = Find<Slider>("Volume");
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });

    // (438 - 380) / 200 * 10 = 2.9, which rounds to 3, so the knob snaps to 380 + 60 = 440.
    Player::Press({438, 270});
    EXPECT_FLOAT_EQ(Find("Knob").GetTransform().WorldPosition().x, 440);
    EXPECT_FLOAT_EQ(Find<Image>("Volume").FillAmount(), 0.3f);
    // 3.25 rounds to 3 again and is not announced, while the release far to the right gives 10.
    Player::MoveTo({445, 270});
    Player::Release({900, 0});
    // 99 is cut to the 10 it already has, the 8 is silent, and the new range forces that to 5,
    // which is announced.
    slider.SetValue(99);
    slider.SetValueSilently(8);
    slider.SetRange(1, 5);
    slider.SetInteractable(false);
    Player::Click({438, 270});
    EXPECT_THAT(heard, ElementsAre(3, 10, 5));
}

// The content is 800 high in a view of 200, so it can move by 600. Its button hides the view,
// which makes an unwanted click visible.
class ScrollViewTest : public Testing::GameTest {
protected:
    ScrollViewTest() {
        LoadScene(R"(
- Canvas: {}
  children:
    - name: View
      size: 200
      HitArea: {}
      RectMask: {}
      ScrollView: {content: Content, scrollbar: Bar, wheelStep: 50}
      children: [{name: Content, size: [200, 800], Image: {}, Button: {onClick: [View.SetActive: false]}}]
    - name: Bar
      position: [150, 0]
      size: [20, 200]
      Image: {}
      Scrollbar: {handle: Handle}
      children: [{name: Handle, Image: {}}])");
    }

    // How far the content's top edge, 400 above its centre, stands above that of the view. This
    // holds only while the content is 800 high.
    static float Offset() { return Find("Content").GetTransform().ToWorld({0, 400}).y - (CENTER.y + 100); }
};

TEST_F(ScrollViewTest, TheWheelAndADragMoveItWithinItsEndsAndItGlidesToRest) {
    EXPECT_EQ(Offset(), 0);
    Player::MoveTo(CENTER);
    // Turning up at the top is lost, not saved up, so the next two steps of 50 give 100.
    Player::Send(WheelTurned{{0, 3}});
    Player::Send(WheelTurned{{0, -2}});
    EXPECT_EQ(Offset(), 100);

    Player::Press(CENTER);
    Player::MoveTo(CENTER + Vec2(0, 40));
    EXPECT_EQ(Offset(), 140);
    Player::Release(CENTER + Vec2(0, 40));
    ASSERT_TRUE(Find("View").IsActive()) << "a drag is no click on what it began on";
    RunSeconds(3);
    const float rest = Offset();
    EXPECT_GT(rest, 160);
    RunFrames();
    EXPECT_EQ(Offset(), rest);

    Player::Send(WheelTurned{{0, -99}});
    EXPECT_EQ(Offset(), 600);
}

TEST_F(ScrollViewTest, TheScrollbarShowsAndSetsThePositionAndHidesWhenAllFits) {
    // The handle's share of the bar is the view's share of the content: 200 * 200 / 800 = 50.
    EXPECT_EQ(Find("Handle").GetTransform().Size(), Vec2(20, 50));
    // The handle can travel 200 - 50 = 150, so 75 down is half way, 300 of 600. The press is 15
    // above the handle's centre, and that gap has to be kept.
    Player::Drag({1110, 630}, {1110, 555});
    EXPECT_NEAR(Offset(), 300, 0.01);
    EXPECT_NEAR(Find("Handle").GetTransform().WorldCenter().y, CENTER.y, 0.01);
    Player::Click({1110, 445});
    EXPECT_EQ(Find<ScrollView>("View").Position(), 1);

    Find("Content").GetTransform().SetSize({200, 100});
    RunFrames();
    EXPECT_FALSE(Find("Bar").IsActive());
    EXPECT_EQ(Find("Content").GetTransform().WorldCenter().y, CENTER.y + 50);
}

// Three rows of 50 make the open list reach from y 515 down to 365, across Below, which lies
// between 490 and 390. That overlap is what the tests of stray clicks need.
class DropdownTest : public Testing::GameTest {
protected:
    DropdownTest() {
        LoadScene(R"(
- Canvas: {}
  children:
    - name: Language
      size: [300, 50]
      Image: {}
      Dropdown: {options: [English, Spanish, Welsh], caption: Caption, list: List, item: Item}
      children:
        - {name: Caption, anchor: fill, Text: {}}
        - name: List
          anchor: fill-bottom
          pivot: top
          size: [0, 200]
          Image: {}
          RectMask: {}
          ScrollView: {content: Rows}
          children:
            - name: Rows
              anchor: fill-top
              ColumnLayout: {childWidth: Fill}
              SizeFitter: {height: true}
              children: [{name: Item, size: [0, 50], Text: {}, Toggle: {}}]
    - {name: Below, position: [0, -100], size: [900, 100], Image: {}, Toggle: {}})");
        dropdown = &Find<Dropdown>("Language");
        dropdown->onValueChanged.AddListener([this](int index) { heard.push_back(index); });
    }

    static const std::string& Caption() { return Find<Text>("Caption").GetText(); }

    Ref<Dropdown> dropdown;
    std::vector<int> heard;
};

TEST_F(DropdownTest, OpensOverItsNeighboursAndClosesOnAChoiceOrAClickElsewhere) {
    Player::Click(CENTER);
    EXPECT_EQ(Find("List").GetTransform().Size().y, 150);
    Player::Click(Find("Option1"));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(Caption(), "Spanish");

    // The row already chosen, a spot of Below beside the list, and the dropdown itself: each
    // closes the list without a change of value, and Below must not take the click.
    for (const Vec2& place : {Vec2(960, 440), Vec2(1350, 440), CENTER}) {
        Player::Click(CENTER);
        ASSERT_TRUE(dropdown->IsOpen());
        Player::Click(place);
        EXPECT_FALSE(dropdown->IsOpen());
    }
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(Find<Toggle>("Below").IsOn());

    Player::Click(CENTER);
    Find("Language").SetActive(false);
    Player::Click({1350, 440});
    EXPECT_TRUE(Find<Toggle>("Below").IsOn()) << "no blocker is left behind";
}

TEST_F(DropdownTest, ALongListOpensOnTheScreenWithTheChosenRowInSight) {
    // The field's lower edge is now at 15, too low for a list of 200 beneath it. Standing on the
    // bottom edge of the screen, the list has its middle at 100, where the chosen row is expected.
    dropdown->GetTransform().SetAnchoredPosition({0, -500});
    dropdown->SetOptions(std::vector<std::string>(30, "Day"));
    dropdown->SetValueSilently(20);
    Player::Click(Find("Language"));
    EXPECT_NEAR(Find("Option20").GetTransform().WorldCenter().y, 100, 0.01);
    Player::Click(Find("Option21"));
    EXPECT_THAT(heard, ElementsAre(21));
}

TEST_F(DropdownTest, TakesNoOptionAndACaptionOfItsOwnInSilence) {
    dropdown->SetValueSilently(Dropdown::NO_OPTION);
    EXPECT_EQ(Caption(), "");
    dropdown->SetCaption("Latin");
    EXPECT_EQ(Caption(), "Latin");
    dropdown->SetValueSilently(9);
    // The 9 is past the end of either list of options, and the last of the new ones ends up
    // chosen, replacing the caption set by hand.
    dropdown->SetOptions({"One", "Two"});
    EXPECT_EQ(Caption(), "Two");
    EXPECT_THAT(heard, IsEmpty());

    dropdown->SetValueSilently(Dropdown::NO_OPTION);
    Player::Click(CENTER);
    Player::Click(Find("Option0"));
    EXPECT_THAT(heard, ElementsAre(0)) << "with nothing chosen, even the first option is a change";
}

}  // namespace
}  // namespace Engine

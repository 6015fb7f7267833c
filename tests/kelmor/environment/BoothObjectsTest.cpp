/*
 * Tests the things in the booth that the player handles or looks at: barrier button, clock, fan,
 * view and a generic interactable. Except for the last, LoadBooth starts a playthrough and puts
 * the shipped templates in one scene; event channels then stand in for the rest of the game.
 * Outcomes are read from rotations, fill amounts, layers and sprites, and from notes left by
 * listeners. Rotations lie between 0 and 360, so an arm rising from 0 passes 315 and stops at 270.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "kelmor/environment/WallClock.h"
#include "kelmor/environment/interactable/InteractableObject.h"
#include "kelmor/gameplay/PlaythroughTest.h"
#include "kelmor/gameplay/day/WorkTime.h"
#include "kelmor/inventory/ItemSO.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

namespace Player = Testing::Player;

class BoothObjectsTest : public Testing::PlaythroughTest {
protected:
    // Returns the player data so that a test can add to the inventory. The listener is registered
    // here, so each "opened" note stands for one raise of the channel.
    PlayerDataManager& LoadBooth() {
        PlayerDataManager& player = StartPlaythrough();
        LoadScene(R"(
- {template: booth/view}
- {template: booth/road}
- name: Desk
  Canvas: {}
  children: [template: booth/props/barrier-button, template: booth/props/clock, template: booth/props/fan]
)",
                  "booth");
        Channel("TollGateOpened").RegisterListener(Noting("opened"));
        return player;
    }

    static Orvex::BaseEventChannelSO& Channel(const std::string& name) {
        return Asset<Orvex::BaseEventChannelSO>(name + "Channel");
    }
    static float Angle(std::string_view object) { return Find(object).GetTransform().LocalRotation(); }

    // The extra 0.6 seconds after release lets the barrier finish a movement that goes on by
    // itself.
    void HoldBarrierButton(float seconds) {
        Player::Press(Find("BarrierButton"));
        RunSeconds(seconds);
        Player::Release(Find("BarrierButton"));
        RunSeconds(0.6f);
    }
};

TEST_F(BoothObjectsTest, TheBarrierRisesWhileItIsHeldFinishesByItselfAndComesDownAgain) {
    LoadBooth();
    // Control has not been enabled yet, so holding does nothing, and closing a barrier that is
    // already down leaves it at 0.
    HoldBarrierButton(1);
    Channel("CloseTollGate").RaiseEvent();
    EXPECT_EQ(Angle("Arm"), 0);

    // The second car repeats the whole cycle to show that closing resets the progress and that
    // control can be enabled again.
    for (int car = 0; car < 2; ++car) {
        Channel("EnableTollGateControl").RaiseEvent();
        HoldBarrierButton(1);
        // One second of holding gives 45 of the 90 degrees, and the arm stays there after release.
        // At that pace another 0.7 seconds would reach about 283, so the last stretch to 270 is
        // done without the player.
        EXPECT_NEAR(Angle("Arm"), 315, 2);
        EXPECT_EQ(TakeNotes(), "");
        HoldBarrierButton(0.7f);
        EXPECT_EQ(Angle("Arm"), 270);
        EXPECT_EQ(TakeNotes(), "opened");

        Channel("CloseTollGate").RaiseEvent();
        RunSeconds(0.45f);
        EXPECT_NEAR(Find<Engine::Image>("Gauge").FillAmount(), 0.5f, 0.1f);
        RunSeconds(1);
        EXPECT_EQ(Angle("Arm"), 0);
        EXPECT_FALSE(Find<Engine::Animator>("Arm").IsEnabled());
    }
}

TEST_F(BoothObjectsTest, TheMotorRaisesTheBarrierAtATouch) {
    LoadBooth().AddToInventory(Asset<ItemSO>("BarrierMotor"), 1, false);
    Channel("EnableTollGateControl").RaiseEvent();
    // Without the motor, 0.2 seconds would be far from enough, as the hold times above show.
    HoldBarrierButton(0.2f);
    EXPECT_EQ(TakeNotes(), "opened");
}

TEST_F(BoothObjectsTest, TheClockShowsTheTimeAndWhatIsLeftOfTheShift) {
    LoadBooth();
    Find<WallClock>("Clock").SetWorkTime({.endHour = 18});
    // Hands turn clockwise from 90 degrees at twelve, 30 degrees an hour, so 90 - 6 * 30 = -90, or
    // 270, marks the end at 18:00.
    EXPECT_EQ(Angle("TimeLeft"), 270);
    const struct {
        float time, hourHand, minuteHand, left;
    } cases[] = {
        {0, 90, 90, 1},
        {12 * 3600, 90, 90, 0.5f},
        {15 * 3600 + 15 * 60 + 59, 352, 0, 0.228f},
        {21 * 3600, 180, 90, 0},
    };
    for (const auto& [time, hourHand, minuteHand, left] : cases) {
        SCOPED_TRACE(time);
        Asset<Orvex::FloatVariableSO>("CurrentDayTimeVar").SetValue(time);
        RunFrames();
        EXPECT_NEAR(Angle("HourHand"), hourHand, 0.1f);
        EXPECT_NEAR(Angle("MinuteHand"), minuteHand, 0.1f);
        EXPECT_NEAR(Find<Engine::Image>("TimeLeft").FillAmount(), left, 0.001f);
    }
}

TEST_F(BoothObjectsTest, TheFanStartsWithTheDayAndIsSwitchedByHand) {
    LoadBooth();
    const auto& fan = Find<Engine::Animator>("Fan");
    Channel("DayStart").RaiseEvent();
    EXPECT_EQ(fan.Speed(), 1);
    Player::Click(Find("Fan"));
    EXPECT_EQ(fan.Speed(), 0);
    Player::Click(Find("Fan"));
    EXPECT_EQ(fan.Speed(), 1);
}

TEST_F(BoothObjectsTest, TheViewGetsItsOwnLayerBackHoweverOftenItWasHidden) {
    LoadBooth();
    auto& show = Asset<Orvex::BoolEventChannelSO>("SetBoothInteractableChannel");
    Find("View").SetLayer("Credits");
    show.RaiseEvent(false);
    // A second hide must not remember "RenderTexture" as the layer to go back to.
    show.RaiseEvent(false);
    EXPECT_EQ(Find("Gulls").Layer(), "RenderTexture");
    EXPECT_TRUE(Find("DimmedView").IsActive());

    show.RaiseEvent(true);
    EXPECT_EQ(Find("Gulls").Layer(), "Credits");
    EXPECT_FALSE(Find("ViewCamera").IsActive());
    show.RaiseEvent(true);
    // The remembered layer is used up by the first show, so showing again without a hide gives
    // "Default".
    EXPECT_EQ(Find("Gulls").Layer(), "Default");
}

TEST_F(BoothObjectsTest, AnInteractableLooksAndAnswersAsItsSwitchesSay) {
    LoadScene(R"(
- name: Lamp
  Canvas: {}
  Image: {}
  PointerTrigger: {}
  InteractableObject:
    interactableData: {unhoverSprite: booth/props/lamp-off, hoverSprite: booth/props/lamp-on}
    onClickEvent: [Trace.Note: click]
)");
    auto& lamp = Find<InteractableObject>("Lamp");
    const auto isLit = [] { return Find<Engine::Image>("Lamp").GetSprite()->Name().ends_with("on"); };
    // The click leaves the pointer over the lamp, which is why it is lit here and lights again as
    // soon as it is made active.
    Player::Click(Find("Lamp"));
    EXPECT_TRUE(isLit());

    lamp.SetActive(false);
    Player::Click(Find("Lamp"));
    EXPECT_FALSE(isLit());
    lamp.SetActive(true);
    EXPECT_TRUE(isLit());
    // Switches off the answer to clicks. Three clicks have been made by the end, and the single
    // note belongs to the first.
    lamp.SetBehaviorActive(false);
    Player::Click(Find("Lamp"));
    EXPECT_EQ(TakeNotes(), "click");

    lamp.SetHoldHoverState(true);
    // The pointer leaves the lamp, but the held state keeps it lit. Letting go of the hold applies
    // the real pointer position at once.
    Player::MoveTo({-50, -50});
    EXPECT_TRUE(isLit());
    lamp.SetHoldHoverState(false);
    EXPECT_FALSE(isLit());
}

}  // namespace
}  // namespace Kelmor

/*
 * Tests the cat's daily round and how it shares the booth with Mara, whose seated figure is hidden
 * during petting and victory poses. LoadBooth places the variables, a camera, Mara and the cat in
 * one scene, and a click on the cat's fur starts a timed chain of petting, perhaps feeding, and a
 * resting place. Many cases cut into that chain with the next morning or with a pose, then check
 * that one cat and one Mara remain. Waits are therefore tied to the length of the animations.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/rig/Rig.h"
#include "kelmor/environment/MaraTollBoothObject.h"
#include "kelmor/environment/MaraVictoryPoseObject.h"
#include "kelmor/environment/cat/CatAnimation.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/rig/RigDisplay.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/Player.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

class MaraAndCatTest : public Testing::TraceTest {
protected:
    /// The arguments are further fields of the cat and of the victory pose.
    void LoadBooth(std::string_view cat = "lapCatChance: 0", std::string_view pose = "") {
        // The pose fields fill the first placeholder and the cat fields the second, the reverse of
        // the parameter order.
        LoadScene(fmt::format(R"(
- {{template: booth/variables}}
- {{name: Camera, Camera: {{}}}}
- {{template: booth/mara, overrides: {{MaraVictory: {{MaraVictoryPoseObject: {{{}}}}}}}}}
- {{template: booth/cat, CatAnimation: {{{}}}}}
)",
                              pose, cat));
        Asset<Orvex::BoolVariableSO>("IsCatExistVar").SetValue(true);
        RunSeconds(0.2f);
    }

    static Orvex::BaseEventChannelSO& Channel(const std::string& name) {
        return Asset<Orvex::BaseEventChannelSO>(name + "Channel");
    }
    static MaraTollBoothObject& Mara() { return Find<MaraTollBoothObject>("MaraSeated"); }
    static MaraVictoryPoseObject& Victory() { return Find<MaraVictoryPoseObject>("MaraVictory"); }
    static Orvex::FloatVariableSO& Chance() { return Asset<Orvex::FloatVariableSO>("CatCashChanceVar"); }

    // Joins the names of all the cats on show, so two at once would read "OutsidePetted" and fail
    // the comparison. Yawning and playing both count as "Idling", since either may be picked.
    static std::string ShownCats() {
        std::string shown;
        for (const std::string cat : {"Outside", "Petted", "Feeding", "OnDesk", "OnLap"}) {
            if (Find("Cat" + cat).IsActive()) shown += cat;
        }
        return Find("CatYawning").IsActive() || Find("CatPlaying").IsActive() ? shown + "Idling" : shown;
    }

    void Pet(const std::string& cat, float seconds) {
        Testing::Player::Click(Find(cat + "/Fur"));
        RunSeconds(seconds);
    }
    void NextMorning() {
        Channel("DayPrepare").RaiseEvent();
        RunSeconds(0.5f);
    }
};

TEST_F(MaraAndCatTest, SheEatsOnceADayAndIdlesAfterAQuietWhile) {
    LoadBooth("lapCatChance: 0, idleTime: 5");
    auto& food = Asset<Orvex::IntVariableSO>("CatFoodVar");
    food.SetValue(2);
    // Longer than the idle time of 5, yet the cat outside does not start to idle.
    RunSeconds(6);
    EXPECT_EQ(ShownCats(), "Outside");

    Pet("CatOutside", 1);
    EXPECT_EQ(ShownCats(), "Petted");
    EXPECT_TRUE(Mara().IsHidden());
    // Counted from the click, she is petted at 1 second, feeding at 4 and on the desk at 8.
    RunSeconds(3);
    EXPECT_EQ(ShownCats(), "Feeding");
    RunSeconds(4);
    EXPECT_EQ(ShownCats(), "OnDesk");
    EXPECT_EQ(Find<Engine::Image>("Bowl").GetSprite()->Name(), "people/cat/bowl-empty");

    // Petted again on the same day, she goes on to idling instead of eating, and the food stays at
    // 1. After that, rest and idling take turns about every five seconds.
    Pet("CatOnDesk", 4);
    EXPECT_EQ(ShownCats(), "Idling");
    EXPECT_EQ(food.GetIntValue(), 1);
    RunSeconds(5);
    EXPECT_EQ(ShownCats(), "OnDesk");
    RunSeconds(5);
    EXPECT_EQ(ShownCats(), "Idling");
}

TEST_F(MaraAndCatTest, FoundMoneyIsPaidOnceAndPettingRaisesTheChanceOfMore) {
    LoadBooth();
    Channel("TakeCatMoney").RegisterListener(Noting("paid"));
    Channel("CatMoneyMonologue").RegisterListener(Noting("remark"));
    NextMorning();
    EXPECT_FALSE(Find("FoundMoney").IsActive());

    // A chance of 1 makes the find certain, and finding money sets the chance back to 0, so the
    // rise after petting is measured from there.
    Chance().SetValue(1);
    NextMorning();
    EXPECT_TRUE(Find("FoundMoney").IsActive());
    EXPECT_EQ(Chance().GetFloatValue(), 0);
    Pet("CatOutside", 9);
    const float base = Chance().GetFloatValue();
    EXPECT_GT(base, 0);
    Pet("CatOnDesk", 9);
    EXPECT_GT(Chance().GetFloatValue(), base);
    // Two pettings but one payment, with the remark coming before the money.
    EXPECT_EQ(TakeNotes(), "remark paid");
    EXPECT_FALSE(Find("FlyingMoney").IsActive());
}

TEST_F(MaraAndCatTest, ThereIsOneCatWhateverSheIsInterruptedIn) {
    LoadBooth("lapCatChance: 1");
    // Each delay breaks off the chain at a different point. The nine seconds after the morning
    // would let any step left over from it show itself.
    for (const float seconds : {0.1f, 1.0f, 3.1f, 5.0f}) {
        Pet("CatOutside", seconds);
        NextMorning();
        RunSeconds(9);
        EXPECT_EQ(ShownCats(), "Outside") << seconds;
        EXPECT_FALSE(Mara().IsHidden());
        EXPECT_TRUE(Victory().CanPlayAnimation());
    }

    auto& cat = Find<CatAnimation>("Tuppence");
    // With lapCatChance at 1 the chain ends on the lap. Asking her to move during the petting
    // there has no effect, while the same call after it puts her on the desk.
    Pet("CatOutside", 9);
    Pet("CatOnLap", 1);
    cat.MoveCatFromLap();
    RunSeconds(1);
    EXPECT_EQ(ShownCats(), "Petted");
    RunSeconds(7);
    cat.MoveCatFromLap();
    RunSeconds(1);
    EXPECT_EQ(ShownCats(), "OnDesk");
}

TEST_F(MaraAndCatTest, ThereIsOneMaraWhenAQuickFadeOvertakesASlowOne) {
    LoadBooth();
    const Engine::Rig& seated = *Find("MaraSeated").GetComponentInChildren<Engine::Rig>();
    // The morning brings Mara back while the fade begun by the petting may still be running. The
    // older fade must not go on changing her alpha, which has to end at exactly 1.
    Pet("CatOutside", 0.2f);
    NextMorning();
    RunSeconds(2);
    EXPECT_EQ(seated.Alpha(), 1);

    Pet("CatOutside", 1);
    // The pose is asked for in the middle of the petting, whose end must not bring the seated Mara
    // back beside the pose.
    Victory().PlayAnimation(nullptr, "VictoryTea");
    RunSeconds(6);
    EXPECT_EQ(seated.Alpha(), 0);
}

TEST_F(MaraAndCatTest, ThePoseWaitsForThePettingUnlessTheMorningComesFirst) {
    LoadBooth();
    Pet("CatOutside", 1);
    Victory().PlayAnimation(Noting("first"), "VictoryTea");
    // While one pose is waiting, a second request is ignored and its callback is not called, so
    // "first" is the one note.
    Victory().PlayAnimation(Noting("dropped"), "VictoryTea");
    RunSeconds(1);
    EXPECT_FALSE(Find("Pose").IsActive());
    RunSeconds(5);
    EXPECT_EQ(TakeNotes(), "first");
    EXPECT_TRUE(Mara().IsHidden());

    // Blocks poses by hand to keep the request waiting. The morning discards it, so allowing poses
    // again must neither start it nor hide Mara.
    Victory().SetCanPlayAnimation(false);
    Victory().PlayAnimation(Noting("stale"), "");
    NextMorning();
    Victory().SetCanPlayAnimation(true);
    RunSeconds(4);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(Mara().IsHidden());
}

// The parameter pairs the poses in the random list with the one expected to be drawn after
// VictoryTea.
class PoseListTest : public MaraAndCatTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PoseListTest, TheDayEndsAndAPoseIsRepeatedOnlyForWantOfAnother) {
    const auto [poses, drawnAfterTea] = GetParam();
    LoadBooth("", fmt::format("randomAnimationList: [{}]", poses));
    Victory().PlayAnimation(Noting("named"), "VictoryTea");
    RunSeconds(3);
    EXPECT_EQ(Victory().GetRandomAnimation(), drawnAfterTea);
    // An empty name asks for a random pose. The callback must come even when the list has nothing
    // to draw, or whatever waits for the pose would never continue.
    Victory().PlayAnimation(Noting("drawn"), "");
    RunSeconds(3);
    EXPECT_EQ(TakeNotes(), "named drawn");
}

// An empty list draws an empty name; a list of VictoryTea alone has to repeat it; with
// VictoryThumb present, that one is drawn even though VictoryTea is listed twice.
INSTANTIATE_TEST_SUITE_P(Lists, PoseListTest,
                         testing::Values(std::pair("", ""), std::pair("VictoryTea, VictoryTea", "VictoryTea"),
                                         std::pair("VictoryTea, VictoryTea, VictoryThumb", "VictoryThumb")));

TEST_F(MaraAndCatTest, MaraCoughsOnlyWhileSheIsShownAndFree) {
    LoadBooth();
    const auto coughs = [this] {
        Mara().TryPlayCoughingAnimation();
        RunSeconds(1);
        return Find<Engine::Animator>("MaraSeated").CurrentState() == "Coughing";
    };
    // A certain cough leaves Mara's state as the sole reason for a refusal: first not
    // interactable, then interactable but hidden.
    Mara().SetCoughingChance(1.0f);
    Mara().SetInteractable(false);
    EXPECT_FALSE(coughs());
    Mara().HideMaraObject(0);
    RunFrames();
    Mara().SetInteractable(true);
    EXPECT_FALSE(coughs());
    Mara().ShowMaraObject(0);
    RunFrames();
    EXPECT_TRUE(coughs());
}

TEST_F(MaraAndCatTest, ResettingHerFaceUndoesOnlyHerOwnChange) {
    LoadBooth();
    auto& face = Find<Orvex::RigDisplay>("MaraSeated");
    face.SetExpression("Tired");
    Mara().ChangeExpression("Smile");
    Mara().ResetExpression();
    EXPECT_EQ(face.GetCurrentShortExpression(), "Tired");

    Mara().ChangeExpression("Smile");
    // Something other than Mara has changed the face since her smile, so the reset must not bring
    // back "Tired" from before.
    face.SetExpression("Angry");
    Mara().ResetExpression();
    // For one second new expressions are refused: "Sad" does not take and the face reads "Idle".
    // The wait of 1.1 seconds goes just past the end of the lock.
    Mara().PreventChangeExpression(1);
    face.SetExpression("Sad");
    EXPECT_EQ(face.GetCurrentShortExpression(), "Idle");
    RunSeconds(1.1f);
    EXPECT_TRUE(face.canChangeExpression);
}

}  // namespace
}  // namespace Kelmor

/*
 * Follows counterfeit notes from the lamp to the books. The second list given to Serve holds the
 * counterfeits, the first the genuine notes. Lighting one long enough finds it, which notes
 * "found", and a correction can then replace it and ask for a fine. What becomes of it by the time
 * of the outcome decides which offenses are counted. The lamp also locks the desk, so it is
 * switched off before keys such as PrintKey are used.
 */
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/cashier/uv/UVFlashLight.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "support/DeskTest.h"

namespace Kelmor {
namespace {

namespace Player = Testing::Player;

class CounterfeitTest : public Testing::DeskTest {
protected:
    CounterfeitTest() { LoadDesk(); }

    // Only moves the pointer there and waits; the lamp has to be lit already.
    std::string Light(std::string_view path, float seconds) {
        Player::MoveTo(Find(path));
        RunSeconds(seconds);
        return TakeNotes();
    }
};

TEST_F(CounterfeitTest, TimeUnderTheLampAddsUpUntilItIsSwitchedOff) {
    Serve({5}, {20});
    // The seal under the lamp is what tells them apart: it shows on the genuine 5 and is missing
    // on the counterfeit 20.
    EXPECT_TRUE(Find<Engine::Image>("Note5/Lift/Face/UnderLamp/Seal").IsEnabled());
    EXPECT_FALSE(Find<Engine::Image>("Note20/Lift/Face/UnderLamp/Seal").IsEnabled());

    Drag("LampKey", "Driver");
    EXPECT_EQ(Light("Note5", 1), "");
    EXPECT_EQ(Light("Note20", 0.3f), "");
    // Off and on again, which drops the first 0.3 seconds. Were they kept, the next 0.3 would make
    // 0.6 and find the note.
    Click("LampKey");
    Click("LampKey");
    EXPECT_EQ(Light("Note20", 0.3f), "");
    // Looking elsewhere does not reset the count: 0.3 and the following 0.25 add up to 0.55, which
    // is enough.
    EXPECT_EQ(Light("Driver", 1), "");
    EXPECT_EQ(Light("Note20", 0.25f), "found");
    EXPECT_EQ(Light("Note20", 2), "");
    // The toll of 25 plus 20 for the note that was found.
    EXPECT_EQ(TextOf("DueAmount"), "Rb 45");
}

TEST_F(CounterfeitTest, ANoteUnderAnotherIsNotLit) {
    Serve({5}, {20});
    Drag("Note20", "ChangeTray");
    // Dropped at the same place after the 20, so it lies on top and keeps the light off it.
    Drag("Note5", "ChangeTray");
    Examine("Note20");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(CounterfeitTest, ACorrectionReplacesItAndThenAsksForTheFine) {
    Serve({5}, {20});
    Examine("Note20");
    for (const char* key : {"CorrectionKey", "LampKey", "PrintKey"}) Click(key);
    Settle();
    EXPECT_EQ(TakeNotes(), "found CounterfeitMoney") << "no receipt while it is still leaving";
    // The replacement has come: 5 + 20.
    EXPECT_EQ(Window().GetPaidCash(), 25);

    // Nothing counterfeit is left to replace, so this one brings the fine, and the gain becomes 25
    // + 20 = 45.
    Click("CorrectionKey");
    Settle();
    Click("PrintKey");
    Settle();
    EXPECT_EQ(TakeNotes(), "accepted");
    EXPECT_EQ(visit->tollGainMoney, 45);
    EXPECT_EQ(visit->foundOffenseList.size(), 1u);
}

TEST_F(CounterfeitTest, OneThatIsKeptCountsAsMissedAndOneThatIsHandedBackAsNothing) {
    // Found or not, the note counts as missed if it stays on the payment tray or in the till, but
    // not if it goes back to the driver.
    const std::pair<const char*, size_t> cases[] = {{"PaymentTray", 1}, {"Drawer", 1}, {"ChangeTray", 0}};
    for (const auto& [place, missed] : cases) {
        Serve({}, {20});
        Examine("Note20");
        Click("LampKey");
        Drag("Note20", place);
        Click("PrintKey");
        Settle();
        EXPECT_EQ(TakeNotes(), "found accepted");
        EXPECT_EQ(visit->GetUnfoundedOffenseList().size(), missed) << place;
    }
}

TEST_F(CounterfeitTest, OneInTheTillIsBookedOnARefusalEvenAfterACorrection) {
    Serve({}, {20, 10});
    // Already in the till when the correction removes the 20, so the refusal still has to book it.
    Drag("Note10", "Drawer");
    Examine("Note20");
    for (const char* key : {"CorrectionKey", "LampKey"}) Click(key);
    Settle();
    Click("DenyKey");
    Settle();
    EXPECT_EQ(visit->GetRejectOffenseList(), visit->offenseList);
}

TEST_F(CounterfeitTest, TheLampGoesOutWithTheCarAndStaysOutThroughAPause) {
    Serve({5});
    Click("LampKey");
    // The next car comes while the lamp is still lit; resuming after the pause must not light it
    // again.
    NextCar({5});
    Raise("PauseGameChannel");
    Raise("ResumeGameChannel");
    RunFrames(3);
    EXPECT_FALSE(UVFlashLight::IsActive());
    EXPECT_EQ(Find<Engine::CanvasGroup>("LampInHand").Alpha(), 0);
    EXPECT_TRUE(IsUnlocked("CarKey"));
}

TEST_F(CounterfeitTest, TheLampGoesOutWithTheBoothWhenTheGameIsLeftAsTheDeskCloses) {
    Serve({5});
    Click("LampKey");
    ToggleDesk();
    RunFrames(2);
    // Two frames after the press the desk is still closing, so the scenes go while the lamp is in
    // use.
    Engine::App().onCloseScenes.Raise();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_FALSE(UVFlashLight::IsActive());
}

TEST_F(CounterfeitTest, TheLampAndTheWalletAreNotThereUntilUnlocked) {
    Asset<PlayerDataSO>("PlayerData").ResetSaveData();
    Serve({5});
    EXPECT_FALSE(Find("LampKey").IsActive());
    EXPECT_FALSE(Find("WalletKey").IsActive());
}

}  // namespace
}  // namespace Kelmor

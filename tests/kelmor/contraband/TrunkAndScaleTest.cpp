/*
 * Drives three cars through the booth and checks what trunk scans, confiscation, the driver
 * options and the desk scale do for each. SetUp stops with the first driver waiting, and the tests
 * then act by raising channels and read back the raises that were noted. Every test starts at the
 * smuggler's car, and the order of the activities decides what NextCar brings.
 */
#include "engine/text/Text.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/DriverOptionWindow.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/contraband/ContrabandWindow.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "support/BoothTest.h"

namespace Kelmor {
namespace {

/// Three cars: one with contraband, one with goods worth keeping, and an empty one.
class TrunkAndScaleTest : public Testing::BoothTest {
protected:
    void SetUp() override {
        AddAssets(R"(
DayDatabaseSO: {StoryDays: [One]}
DaySO: {One: {activities: [Smuggler, Merchant, Empty]}}
ActivitySO:
  Empty: {customDriverStatus: true, driverStatusSO: InesStatus}
  Smuggler: {like: Empty, trunkItem: MoonshineInTrunk, trunkItemAmount: 1}
  Merchant: {like: Empty, driverStatusSO: OdoStatus, trunkItem: EelsInTrunk, trunkItemAmount: 3}
)");
        StartNewGame();
        CloseMorningWindow();
        WaitForDriver();
        // Noting starts once the first driver has arrived, so the notes hold only what the test
        // itself sets off.
        NoteRaises(
            {"TrunkItemDetected", "TrunkItemFound", "EmptyTrunk", "ConfiscateTrunkItem", "ContrabandConfiscated"});
    }

    // The second raise must not start another scan: the tests expect a single TrunkItemDetected
    // for each call. Three seconds are enough for a scan to finish and report what it found.
    void Scan() {
        Raise("TriggerScanChannel");
        Raise("TriggerScanChannel");
        RunSeconds(3);
    }
    void NextCar() {
        DismissCar();
        WaitForDriver();
    }
};

// Moonshine raises ContrabandConfiscated and offers detention. The eels do neither, but their
// amount of 3 goes into the player's inventory.
TEST_F(TrunkAndScaleTest, WhatAScanFindsCanBeConfiscatedOnceAndOnlyFromItsOwnCar) {
    Scan();
    Raise("ConfirmConfiscateChannel");
    Raise("ConfirmConfiscateChannel");
    EXPECT_EQ(TakeNotes(), "TrunkItemDetected TrunkItemFound ConfiscateTrunkItem ContrabandConfiscated");
    EXPECT_TRUE(Find("BootOption").IsActive() && Find("DetainOption").IsActive());

    NextCar();
    // The new car has not been scanned yet, so the find from the car before must not be
    // confiscated here.
    Raise("ConfirmConfiscateChannel");
    EXPECT_FALSE(Game().GetCurrentPaymentData()->hasTrunkItemConfiscated);
    // Read before the scan, so that the check below measures only what this car adds.
    const int eels = Playthrough().GetItemAmount(Asset<ItemSO>("SmokedEel"));
    Scan();
    Raise("ConfirmConfiscateChannel");
    EXPECT_EQ(TakeNotes(), "TrunkItemDetected TrunkItemFound ConfiscateTrunkItem");
    EXPECT_EQ(Playthrough().GetItemAmount(Asset<ItemSO>("SmokedEel")), eels + 3);
    EXPECT_TRUE(Find("BootOption").IsActive() && !Find("DetainOption").IsActive());

    NextCar();
    Scan();
    EXPECT_EQ(TakeNotes(), "EmptyTrunk");
}

TEST_F(TrunkAndScaleTest, AScanThatOutlastsItsCarTellsNothing) {
    // The scan starts 1.5 seconds after the refusal, and the car is gone before the scan ends. Its
    // start is still noted, but neither TrunkItemFound nor EmptyTrunk may follow.
    Raise("DenyChannel");
    RunSeconds(1.5f);
    Scan();
    EXPECT_EQ(TakeNotes(), "TrunkItemDetected");
}

TEST_F(TrunkAndScaleTest, TheOptionsStayWhereTheyAreWhenThereIsNoCarToStandBeside) {
    Scan();
    // This reference follows the live position, while the next line keeps a copy to compare with
    // after the car is gone.
    const Engine::Transform& options = Find("DriverOptions/Options").GetTransform();
    const Engine::Vec2 besideTheDriver = options.WorldPosition();
    Find<DriverOptionWindow>("DriverOptions").CloseWindow();

    Find<CarManager>("CarManager").CurrentCar()->GetObject().Destroy();
    // Lets the destruction take effect, so that the window opens with no current car.
    RunFrames();
    Find<DriverOptionWindow>("DriverOptions").ShowDetainOption();
    RunSeconds(0.5f);
    EXPECT_TRUE(Find("DetainOption").IsActive());
    EXPECT_EQ(options.WorldPosition(), besideTheDriver);
}

TEST_F(TrunkAndScaleTest, TheScaleShowsEachCarAndForgetsItBeforeTheNextRollsOn) {
    const auto& evidence = Find<OffenseHolder>("Desk/Scale");
    const auto& display = Find<Engine::Text>("Desk/Scale/Look/Weight");
    const std::string weight = DocumentDataContainer::WeightText(Game().GetCurrentPaymentData()->GetWeight());
    EXPECT_EQ(display.GetText(), weight);
    EXPECT_EQ(evidence.GetDocumentData().data, weight);

    // There is no wait for the next driver here, so the checks see the scale between two cars. The
    // display falls back to 0, while the evidence becomes empty text.
    DismissCar();
    EXPECT_EQ(display.GetText(), "0");
    EXPECT_EQ(evidence.GetDocumentData().data, "");
}

}  // namespace
}  // namespace Kelmor

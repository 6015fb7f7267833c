/*
 * Creates visits from activity assets and checks that the car, papers, cash and plate agree with
 * the offences planted in them. The fixture starts a playthrough, optionally unlocks everything,
 * and asks an activity for its payment data; one shared check then recomputes each offence from
 * what the visit shows. That check runs over the shipped activities with many seeds and over
 * hand-made ones with known outcomes. Further tests cover money rounding, activities that refer to
 * others, the choice of the closing dialog and the content check.
 */
#include <fmt/format.h>

#include <numeric>

#include "PlaythroughTest.h"
#include "engine/core/Random.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/data/DocumentsOffenseData.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "kelmor/offense/data/OddEvenPolicyOffenseData.h"
#include "kelmor/offense/data/WeightOffenseData.h"

namespace Kelmor {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The 0.0f start makes the running total a float; an integer 0 would cut off the fraction after
// each step. An empty list gives 0.
float Sum(const CashList& cashList) {
    return std::accumulate(cashList.begin(), cashList.end(), 0.0f,
                           [](float sum, auto& cash) { return sum + cash->value; });
}

class VisitTest : public Testing::PlaythroughTest {
protected:
    // Offences depend on what the player has unlocked, so a test that expects any has to start
    // here. It also sets the player pointer, which Visit follows without a check.
    void StartWithEverythingUnlocked(int day = 1) {
        player = &StartPlaythrough(day);
        for (GuideSO* guide : Engine::Assets().All<GuideSO>()) player->UnlockGuide(guide, false);
        player->playerDataSO->GetPlayerData().hasUnlockCitizenDocument = true;
    }

    /// Of a plain car with these fields on top.
    void AddActivity(const std::string& name, const std::string& fields) {
        // Doubled braces come out as single ones. The name Forger gives "ActivitySO: {Forger:
        // {like: Commuter, ...}}", and the caller's fields follow as the last entries. Random
        // setup is switched off so that the offenseSetupSO among them is used.
        AddAssets(fmt::format("ActivitySO: {{{}: {{like: Commuter, isRandomOffenseSetup: false, {}}}}}", name, fields));
    }
    std::shared_ptr<PaymentData> Visit(const std::string& activity) {
        return Asset<ActivitySO>(activity).CreatePaymentData(*player);
    }

    /// Whatever the player can see must agree with what was planted, or a fair call would be punished.
    void ExpectFair(PaymentData& visit) const {
        // A failed ASSERT leaves this function at once, so the lines below cannot follow a null
        // pointer. The caller carries on, which is why the long loop also looks at HasFailure.
        ASSERT_TRUE(visit.carSO && visit.driverSO && visit.city && visit.carPlateType);
        EXPECT_TRUE(visit.carPlateNumber.starts_with(visit.city->platePrefix + "-"));
        EXPECT_EQ(visit.documentDataList.size(), 2u);
        EXPECT_EQ(Sum(visit.initialCashList) + Sum(visit.initialCounterfeitCashList), visit.initialDriverMoney);
        // If the toll exceeds the cash by 5, the driver must have at least 5 extra to hand over;
        // otherwise an honest driver could not pay. Zero or less means the cash is enough.
        const float shortfall = visit.GetCarType()->price - visit.initialDriverMoney;
        EXPECT_TRUE(shortfall <= 0 || visit.HasEnoughExtraMoney(shortfall));

        // The last character is used without conversion, because the codes of '0' to '9' have the
        // same parity as the digits. A plate ending in '5' on an even date is a wrong day and must
        // carry the offence; any mismatch in either direction fails.
        const bool isWrongDay = visit.carPlateNumber.back() % 2 != GameConfigurationSO::GetDay(player->Day()) % 2;
        EXPECT_EQ(isWrongDay, !!visit.GetOffense<OddEvenPolicyOffenseData>()) << visit.carPlateNumber;
        EXPECT_EQ(visit.GetWeight() > visit.carSO->GetMaxWeight(), !!visit.GetOffense<WeightOffenseData>());
        // Reading the weight twice must give the same number, so that the scale cannot contradict
        // the offence decided earlier.
        EXPECT_EQ(visit.GetWeight(), visit.GetWeight());
        EXPECT_EQ(!visit.initialCounterfeitCashList.empty(), !!visit.GetOffense<MoneyOffenseData>());
        EXPECT_EQ(!visit.isDocumentCorrect, !!visit.GetOffense<DocumentsOffenseData>());
    }

    PlayerDataManager* player = nullptr;
};

TEST_F(VisitTest, EveryShippedActivityGivesAFairVisitOnEverySeed) {
    StartWithEverythingUnlocked();
    size_t offenses = 0;
    for (int seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        // Replacing the shared generator makes each round repeatable, so the seed in the trace is
        // enough to replay a failure. The day runs through 1 to 10 as the seed grows.
        Engine::Random() = Engine::RandomGenerator(seed);
        player->SetDay(1 + seed % 10);
        for (const ActivitySO* activity : Engine::Assets().All<ActivitySO>()) {
            SCOPED_TRACE(fmt::format("{}, seed {}", activity->Name(), seed));
            const auto visit = activity->CreatePaymentData(*player);
            ExpectFair(*visit);
            offenses += visit->offenseList.size();
        }
    }
    // Guards against an empty success: if no offences were planted, the checks above would pass
    // without having tested much.
    EXPECT_GT(offenses, 100u);
}

TEST_F(VisitTest, NothingIsWrongWithACarBeforeItsChapterIsUnlocked) {
    // The quotes keep the plate a string with its leading zero. The city prefix is still put in
    // front, hence the check on the ending alone.
    AddActivity("Forger", "offenseSetupSO: FalsePapersSetup, randomCarPlateNumber: false, carPlateNumber: '0135'");
    player = &StartPlaythrough();
    EXPECT_TRUE(Visit("Forger")->isDocumentCorrect);
    EXPECT_THAT(Visit("Forger")->carPlateNumber, testing::EndsWith("-0135"));
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(Visit("Commuter")->offenseList.empty());
}

TEST_F(VisitTest, OffencesFollowFromPapersCashAndTrunk) {
    AddActivity("Forger", "offenseSetupSO: FalsePapersSetup");
    AddActivity("OneNote", "offenseSetupSO: CounterfeitSetup, randomDriverMoney: false, driverMoney: 50");
    AddActivity("Penniless", "offenseSetupSO: CounterfeitSetup, randomDriverMoney: false");
    AddActivity("Smuggler", "offenseSetupSO: CleanSetup, trunkItem: MoonshineInTrunk");
    AddActivity("HeavySmuggler", "offenseSetupSO: OverloadSetup, trunkItem: MoonshineInTrunk");
    AddActivity("SoldOut", "offenseSetupSO: CleanSetup, trunkItem: MoonshineInTrunk, trunkItemAmount: 0");
    StartWithEverythingUnlocked();

    // An overload together with a trunk item still counts as one offence, and a trunk amount of 0
    // as none. Exact counts also mean that a randomly drawn plate may not add an odd-even offence,
    // so each case is repeated 20 times.
    const std::pair<const char*, size_t> CASES[] = {{"Forger", 1},   {"OneNote", 1},       {"Penniless", 0},
                                                    {"Smuggler", 1}, {"HeavySmuggler", 1}, {"SoldOut", 0}};
    for (int round = 0; round < 20; ++round) {
        for (const auto& [activity, offenses] : CASES) {
            SCOPED_TRACE(activity);
            const auto visit = Visit(activity);
            EXPECT_EQ(visit->offenseList.size(), offenses);
            ExpectFair(*visit);
        }
    }
}

TEST_F(VisitTest, MoneyIsRoundedInItsOwnPeculiarWay) {
    AddActivity(
        "Odd",
        "offenseSetupSO: CleanSetup, randomMultiplierRange: [7, 7], roundUpToNearestTen: true, extraMoney: 27.5");
    AddActivity("InDebt", "offenseSetupSO: CleanSetup, randomDriverMoney: false, driverMoney: -5, extraMoney: -3");
    player = &StartPlaythrough();

    const auto odd = Visit("Odd");
    // With the multiplier pinned to 7 the result is 34, so roundUpToNearestTen does not end on a
    // multiple of ten here. Extra money is handed out in whole units: 27.5 yields 27, and the half
    // left over yields 0. Negative amounts become 0.
    EXPECT_EQ(odd->initialDriverMoney, 34);
    EXPECT_EQ(odd->RetrieveExtraMoney(40), 27);
    EXPECT_EQ(odd->RetrieveExtraMoney(40), 0);
    EXPECT_EQ(Visit("InDebt")->initialDriverMoney, 0);
    EXPECT_EQ(Visit("InDebt")->extraMoney, 0);

    const auto rich = Visit("Commuter");
    EXPECT_EQ(rich->RetrieveExtraMoney(500), 500);
    EXPECT_TRUE(rich->AnyExtraMoney());
}

TEST_F(VisitTest, AReferringActivityBringsAtMostItsLines) {
    AddAssets(R"(
ActivitySO:
  End: {customDriverStatus: true, driverStatusSO: OdoStatus, randomDriverMoney: false, driverMoney: 50, dialogSet: {arrivedDialog: end}}
  Middle: {useOtherAsReference: true, otherActivity: End, dialogFollowReference: false, dialogSet: {arrivedDialog: middle}}
  Front: {useOtherAsReference: true, otherActivity: Middle, driverMoney: 1, dialogSet: {arrivedDialog: front}}
)");
    player = &StartPlaythrough();
    // Middle opts out of following dialogs and keeps its own line. Front does follow, and gets
    // End's line through Middle, not Middle's; its own driverMoney of 1 also gives way to End's
    // 50.
    EXPECT_EQ(Visit("Middle")->reachTollGateDialog.conversationId, "middle");
    EXPECT_EQ(Visit("Front")->reachTollGateDialog.conversationId, "end");
    EXPECT_EQ(Visit("Front")->initialDriverMoney, 50);
    EXPECT_EQ(Visit("Front")->carPlateNumber, Visit("End")->carPlateNumber);
}

TEST_F(VisitTest, AReportOutranksTheAnswerToAFlyerWhichOutranksTheUsualLine) {
    PaymentData visit;
    visit.successDialog = DialogData("thanks");
    visit.rejectPamphletRespondDialog = DialogData("no flyer");
    visit.noticeCorruptionDialog = DialogData("bribe");
    // The driver wanted one flyer and was given the other, which makes the rejection line
    // available. It is used once replaceSuccessDialog is set; until then the usual thanks stands.
    visit.canReceivePamphlet = PamphletType::Gov;
    visit.givenPamphlet = PamphletType::Demo;
    visit.hasPamphlet = true;
    EXPECT_EQ(visit.GetSuccessDialog().conversationId, "thanks");

    visit.replaceSuccessDialog = true;
    EXPECT_EQ(visit.GetSuccessDialog().conversationId, "no flyer");

    visit.walletDriverInOutMoney = 5;
    // Two things can now be reported, the money and the confiscation, but the second has no dialog
    // yet, so the bribe line is chosen. Once "theft" is filled in it comes first, and clearing
    // checkConfiscate brings the bribe back. The three getters share this order.
    visit.ConfiscateTrunkItem();
    EXPECT_EQ(visit.GetSuccessDialog().conversationId, "bribe");

    visit.noticeConfiscateDialog = DialogData("theft");
    EXPECT_EQ(visit.GetRejectDialog().conversationId, "theft");
    visit.checkConfiscate = false;
    EXPECT_EQ(visit.GetDetainDialog().conversationId, "bribe");
}

TEST_F(VisitTest, TheContentCheckFindsRecipesAndDaysThatCannotPlay) {
    AddAssets(R"(
ActivitySO:
  Circle: {useOtherAsReference: true, otherActivity: Circle}
  Carless: {like: Commuter, randomCar: false}
DaySO:
  Generous: {onDayFinish: [PlayerData.AddMoney: 5]}
)");
    // The matcher wants exactly three messages in whatever order, so the other loaded assets must
    // not produce any of their own.
    EXPECT_THAT(CheckContent(), UnorderedElementsAre(HasSubstr("leads back to itself"), HasSubstr("carToSpawn"),
                                                     HasSubstr("AddMoney would count again")));
}

}  // namespace
}  // namespace Kelmor

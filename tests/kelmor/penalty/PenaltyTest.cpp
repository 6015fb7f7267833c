/*
 * Checks penalties from assessment to booking. PenaltyTest feeds PenaltyAssessment hand-made
 * visits against a small database of its own, then has PenaltyManager drop, add up and page a
 * given list on a slip. PenaltyJudgeTest plays a whole shift instead, so that arrests pass through
 * the game's channels and end up in its counters and payment records. The assessment decides what
 * a mistake costs; the manager decides which of those penalties remain.
 */
#include <fmt/format.h>

#include "engine/text/Text.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/OffenseData.h"
#include "kelmor/penalty/PenaltyAssessment.h"
#include "kelmor/penalty/PenaltyDatabaseSO.h"
#include "kelmor/penalty/PenaltyManager.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/BoothTest.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

using Outcome = BossNoteRuleSO::Resolution;

// Amounts are chosen so that a result tells where it came from: penalties with a fixed value cost
// 7, while the others are worked out from the visit. Several entries are built on Rate or Smuggled
// through "like", so changing either of those two changes its dependants as well.
constexpr const char* ASSETS = R"(
CarTypeSO: {Cheap: {price: 10}, Dear: {price: 20}}
CarSO: {Runabout: {carType: Cheap}, Tourer: {carType: Dear}}
TrunkItemSO: {Gin: {like: MoonshineInTrunk}, Turnips: {like: GroceriesInTrunk}}
BossNoteRuleSO: {HoldDear: {resolution: Detain, checkingRules: [VehicleTypeNoteRule: {carTypeSO: Dear}]}}
BossNoteSO: {Memo: {activeRuleSettings: [HoldDear]}}
OffenseSO: {Forgery: {}}
PenaltySO:
  Rate: {penaltySourceType: TollRate, penaltyTextHelper: Penalty/Toll Rate, flatValue: false}
  Change: {like: Rate, penaltySourceType: Changes, disableWhenOtherPenaltyActiveList: [Bribe]}
  Short: {like: Rate, penaltySourceType: InsufficientMoney}
  Bribe: {like: Rate, penaltySourceType: Corruption, extraValue: true, extraPenaltyValue: 100}
  Theft: {like: Rate, penaltySourceType: TollCorruption, penaltyTextHelper: Penalty/Toll Corruption}
  Smuggled: {like: Rate, penaltySourceType: Contraband, penaltyValue: 7}
  Seized: {like: Smuggled, penaltySourceType: Confiscate}
  Arrest: {like: Smuggled, penaltySourceType: WrongDetain}
  Order: {like: Smuggled, penaltySourceType: Memo, memoRule: HoldDear}
  Forged: {like: Rate, penaltySourceType: Offense, offenseData: {MoneyOffenseData: {offenseSO: Forgery}}}
PenaltyDatabaseSO:
  Penalties:
    penaltyList: [Rate, Change, Short, Bribe, Theft, Smuggled, Seized, Arrest, Order, Forged]
    disablePenaltyWhenFoundOffense: [[Forgery, Short]]
)";

class PenaltyTest : public Testing::GameTest {
protected:
    PenaltyTest() { AddAssets(ASSETS); }

    /// A cheap car, charged as such and paid exactly.
    static PaymentData CleanVisit() {
        // The starting point for every case: price, money brought and toll gained are all 10, so
        // accepting or rejecting it costs nothing. Any penalty that appears comes from the change
        // made afterwards.
        PaymentData visit;
        visit.carSO = &Asset<CarSO>("Runabout");
        visit.givenCarType = &Asset<CarTypeSO>("Cheap");
        visit.initialDriverMoney = visit.tollGainMoney = 10;
        return visit;
    }
};

TEST_F(PenaltyTest, EachMistakeCostsWhatItShould) {
    using Visit = PaymentData;
    const auto dearCar = [](Visit& visit) { visit.carSO = &Asset<CarSO>("Tourer"); };
    const auto forgery = [](Visit& visit) {
        // The visit carries the very offence data that Forged refers to, in the list for a
        // rejected car as well, so the penalty is found on either outcome. Its 20 is the value of
        // the one counterfeit note.
        visit.offenseList = visit.onRejectOffenseList = {Asset<PenaltySO>("Forged").offenseData};
        visit.initialCounterfeitCashList = {&Asset<CashSO>("Note20")};
    };
    // The two amounts differ so that they can be told apart: Bribe is 4 plus the extra 100, and
    // Theft is 6.
    const auto pocketing = [](Visit& visit) { visit.walletDriverInOutMoney = 4, visit.walletCashierInOutMoney = 6; };
    const auto carrying = [](const char* goods, bool isConfiscated) {
        // Captures by copy because goods and isConfiscated are parameters of the outer lambda and
        // are gone by the time the case runs.
        return [=](Visit& visit) {
            visit.trunkItem = &Asset<TrunkItemSO>(goods), visit.hasTrunkItemConfiscated = isConfiscated;
        };
    };
    // Each row gives the outcome, the mistake and the expected text, in which the order counts:
    // Order comes before Rate although the database lists it later. The memo wants dear cars
    // detained, so detaining the Tourer is free and detaining the Runabout costs 7. Charging a car
    // priced 20 as one priced 10 costs 10, and change that is 3 short costs 3 while 3 too much
    // costs nothing. Theft needs a rejection; Bribe does not, but checkCorruption switches it off.
    const struct {
        Outcome outcome;
        std::function<void(Visit&)> mistake;
        std::string penalties;
    } cases[] = {
        {Outcome::Accept, [](Visit&) {}, ""},
        {Outcome::Reject, [](Visit&) {}, ""},
        {Outcome::Detain, [](Visit&) {}, "Arrest 7;"},
        {Outcome::Detain, dearCar, ""},
        {Outcome::Reject, dearCar, "Order 7;"},
        {Outcome::Accept, [&](Visit& visit) { dearCar(visit), visit.tollGainMoney = 0; }, "Order 7;Rate 10;"},
        {Outcome::Accept, [](Visit& visit) { visit.cashierDriverInOutMoney = -3; }, "Change 3;"},
        {Outcome::Accept, [](Visit& visit) { visit.cashierDriverInOutMoney = 3; }, ""},
        {Outcome::Accept, [](Visit& visit) { visit.initialDriverMoney = visit.tollGainMoney = 8; }, "Short 2;"},
        {Outcome::Accept, forgery, "Forged 20;"},
        {Outcome::Reject, forgery, "Forged 20;"},
        {Outcome::Accept, pocketing, "Bribe 104;"},
        {Outcome::Reject, pocketing, "Bribe 104;Theft 6;"},
        {Outcome::Reject, [&](Visit& visit) { pocketing(visit), visit.checkCorruption = false; }, "Theft 6;"},
        {Outcome::Accept, carrying("Gin", false), "Smuggled 7;"},
        {Outcome::Accept, carrying("Gin", true), ""},
        {Outcome::Reject, carrying("Turnips", true), "Seized 7;"},
    };
    // A new visit for each row keeps one mistake from leaking into the next.
    for (const auto& each : cases) {
        Visit visit = CleanVisit();
        each.mistake(visit);
        std::string gained;
        for (const PenaltyData& penalty :
             PenaltyAssessment(Asset<PenaltyDatabaseSO>("Penalties"), visit, &Asset<BossNoteSO>("Memo"))
                 .For(each.outcome)) {
            gained += fmt::format("{} {};", penalty.penaltySO->Name(), penalty.penaltyValue);
        }
        // The pointer difference gives the row's index, so a failure names the case.
        EXPECT_EQ(gained, each.penalties) << "case " << &each - cases;
    }
}

TEST_F(PenaltyTest, NoMemoMatchesNothingAndAnOffenceWithoutAPenaltyIsPassedOver) {
    PaymentData visit = CleanVisit();
    // This offence belongs to a penalty that is not in the Penalties list. It must be skipped with
    // one warning, and the rest of the assessment must go on.
    visit.onRejectOffenseList = {Asset<PenaltySO>("WeightPenalty").offenseData};
    const PenaltyList gained =
        PenaltyAssessment(Asset<PenaltyDatabaseSO>("Penalties"), visit, nullptr).For(Outcome::Detain);
    // An ASSERT, because reading the first element of an empty list would be undefined.
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].penaltySO->Name(), "Arrest");
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(PenaltyTest, WhatIsNotDroppedIsBookedAndPagedOnASlip) {
    // The registry is set before the scene loads, so that the manager works with this test's rules
    // when it looks up its database.
    Orvex::DatabaseRegistrySO::Instance()->SetRuntimeDatabase(typeid(PenaltySO), Asset<PenaltyDatabaseSO>("Penalties"));
    LoadScene("[Camera: {}, template: booth/penalties]");
    PaymentData visit = CleanVisit();
    visit.foundOffenseList = {&Asset<OffenseSO>("Forgery")};
    const auto gain = [](const char* penalty, float value) { return PenaltyData{&Asset<PenaltySO>(penalty), value}; };
    Find<PenaltyManager>("Penalties")
        .ApplyPenalties(visit, {gain("Change", 1), gain("Short", 2), gain("Bribe", 10), gain("Theft", 2.5f)});
    // Change is dropped because Bribe is in the list, and Short because Forgery was found on the
    // visit. Bribe and Theft remain: 10 + 2.5 = 12.5, on two pages.
    EXPECT_EQ(visit.penaltyMoney, 12.5f);
    EXPECT_EQ(Find<PenaltyManager>("Penalties").PenaltyCount(), 2);

    RunSeconds(1);
    // The arrows are hidden at the ends: no way back on the first page, no way forward on the
    // last.
    EXPECT_FALSE(Find("PreviousPenalty").IsActive());
    Testing::Player::Click(Find("NextPenalty"));
    EXPECT_EQ(Find<Engine::Text>("Page").GetText(), "2/2");
    EXPECT_EQ(Find<Engine::Text>("Amount").GetText(), "Rb 2.5");
    EXPECT_FALSE(Find("NextPenalty").IsActive());

    // The reference is taken while the slip exists and turns empty when the object is destroyed,
    // so the last check proves that dismissing removes the slip and does not merely hide it.
    const Engine::Ref<Engine::Object> slip = &Find("PenaltySlip");
    Testing::Player::Click(Find("DismissSlip"));
    RunSeconds(1);
    EXPECT_FALSE(slip);
}

// Sets up a day of two story visits under a memo with a single rule: the first driver, Wanted, is
// the one to detain, and the second, Innocent, is not. The order of the activities is what makes
// the first arrest rightful and the second wrong.
class PenaltyJudgeTest : public Testing::BoothTest {
protected:
    PenaltyJudgeTest() {
        AddAssets(R"(
DayDatabaseSO: {StoryDays: [Arrests]}
DaySO: {Arrests: {bossNoteSO: ArrestMemo, activities: [Wanted, Innocent]}}
BossNoteSO: {ArrestMemo: {activeRuleSettings: [DetainLucanRule]}}
ActivitySO:
  Wanted: {isStoryRelated: true, customDriverStatus: true, driverStatusSO: LucanStatus}
  Innocent: {like: Wanted, driverStatusSO: OdoStatus}
PenaltySO: {Lenient: {penaltySourceType: Changes, penaltyTextHelper: Penalty/Change, disableWhenOtherPenaltyActiveList: [ContrabandPenalty]}}
)");
    }

    static int Count(const char* variable) { return Asset<Orvex::IntVariableSO>(variable).GetIntValue(); }

    // The number of records is taken before the call and the wait is for it to grow, so the helper
    // works for any car of the day and returns once this one has been booked.
    void DetainNextCar() {
        WaitForDriver();
        const size_t served = Game().GetPaymentRecords().size();
        Raise("TransceiverDetainChannel");
        RunUntil([served] { return Game().GetPaymentRecords().size() > served; }, "the car to be taken away");
    }
};

TEST_F(PenaltyJudgeTest, ARightfulArrestIsAReportAndAWrongOneIsFined) {
    StartNewGame();
    CloseMorningWindow();
    DetainNextCar();
    EXPECT_EQ(Count("ReportCountVar"), 1);
    EXPECT_EQ(Count("PenaltyCountVar"), 0);

    DetainNextCar();
    // The wrong arrest must leave the report count where it was and raise the penalty count
    // instead.
    EXPECT_EQ(Count("ReportCountVar"), 1);
    EXPECT_EQ(Count("PenaltyCountVar"), 1);
    EXPECT_EQ(Game().GetPaymentRecords().back()->penaltyMoney, 25);
}

// The trunk's penalty waits for its guide. Whether it still rules out another depends on which is tested first.
TEST_F(PenaltyJudgeTest, APenaltyDroppedForALockedGuideRulesOutOnlyThoseTestedBeforeIt) {
    StartNewGame();
    // Every penalty is worth 1, so the money returned is the number of penalties that survived.
    const auto gained = [](std::initializer_list<const char*> penalties) {
        PenaltyList list;
        for (const char* penalty : penalties) list.push_back({&Asset<PenaltySO>(penalty), 1});
        PaymentData visit;
        Find<PenaltyManager>("Penalties").ApplyPenalties(visit, list);
        return visit.penaltyMoney;
    };
    // In the first list ContrabandPenalty is tested first and dropped, so Lenient no longer finds
    // it and stays: 1. In the second, Lenient is tested while ContrabandPenalty is still listed
    // and goes out, then ContrabandPenalty is dropped too: 0.
    EXPECT_EQ(gained({"ContrabandPenalty", "Lenient"}), 1);
    EXPECT_EQ(gained({"Lenient", "ContrabandPenalty"}), 0);
}

}  // namespace
}  // namespace Kelmor

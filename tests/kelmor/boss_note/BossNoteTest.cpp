/*
 * Checks how the boss's memos gather their rules and text, and how a rule is matched against a
 * visit. The fixture adds small memos that inherit from one another, two of them in a circle, and
 * the tests compare the resulting rule lists as short strings. The last test builds one rule from
 * each row of a table and tries it on two visits that differ in nearly everything.
 */
#include <fmt/format.h>

#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/boss_note/NoteRules.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using enum BossNoteRuleSO::Resolution;

class BossNoteTest : public Testing::GameTest {
protected:
    BossNoteTest() {
        // R, S and T share a condition that an empty visit meets, since it has no passenger. They
        // therefore differ only in how the memos list them. Monday is inherited by Tuesday, and by
        // Wednesday both directly and through Tuesday; Hen and Egg inherit from each other.
        AddAssets(R"(
BoolVariableSO: {NeverVar: false}
BossNoteRuleSO:
  R: {checkingRules: [PassengerNoteRule], resolution: Reject, multipleResolution: true, otherConditionResolutions: [[S, Detain]]}
  S: {checkingRules: [PassengerNoteRule]}
  T: {checkingRules: [PassengerNoteRule]}
BossNoteSO:
  Monday:
    activeRuleSettings: [R, {ruleSO: S, isHidden: true}]
    contentTextList:
      - {textHelper: {locKey: "\nalways", needLocalize: false}}
      - {textHelper: {locKey: again, needLocalize: false}, condition: HasRetry}
      - {textHelper: {locKey: first, needLocalize: false}, condition: HasNoRetry}
      - {textHelper: Memo/Day 1, extraConditionList: [NeverVar]}
  Tuesday: {appendRuleFromOtherMemo: true, otherMemos: [Monday], activeRuleSettings: [T, {ruleSO: R, isActive: false}]}
  Wednesday: {appendRuleFromOtherMemo: true, otherMemos: [Tuesday, Monday]}
  Hen: {appendRuleFromOtherMemo: true, otherMemos: [Egg], activeRuleSettings: [R]}
  Egg: {appendRuleFromOtherMemo: true, otherMemos: [Hen], activeRuleSettings: [S]}
)");
    }

    /// A struck rule is followed by "-", and one of the first page by "1".
    static std::string RulesOf(std::string_view memo) {
        std::vector<std::string> rules;
        for (const BossNoteRuleSettings& entry : Asset<BossNoteSO>(memo).GetNoteRules()) {
            // A struck rule of the first page thus reads "R-1", and an active inherited one plain
            // "R".
            rules.push_back(entry.ruleSO->Name() + (entry.IsActive() ? "" : "-") +
                            (entry.IsShowOnFirstPage() ? "1" : ""));
        }
        return fmt::format("{}", fmt::join(rules, " "));
    }
};

TEST_F(BossNoteTest, TheLastMentionOfARuleHolds) {
    // Monday gives R and S, then Tuesday adds T and strikes R. The earlier R drops out and the
    // struck one stands last. S was inherited, so it is not on the first page.
    EXPECT_EQ(RulesOf("Tuesday"), "S T1 R-1");
    // Tuesday's S, T and struck R come first, then Monday's R and S replace the earlier mentions,
    // which makes R active again.
    EXPECT_EQ(RulesOf("Wednesday"), "T R S");  // Reaching Monday twice is no cycle.

    const std::vector<Engine::Ref<BossNoteRuleSO>> hiddenButNotStruck{&Asset<BossNoteRuleSO>("S"),
                                                                      &Asset<BossNoteRuleSO>("T")};
    // Striking takes R out of the matching; hiding leaves S in it.
    EXPECT_EQ(Asset<BossNoteSO>("Tuesday").GetMatchRules({}), hiddenButNotStruck);
}

TEST_F(BossNoteTest, ACycleOfMemosIsSkipped) {
    // Hen takes in Egg, whose turn to take in Hen is skipped. Egg still gives its own S, and the
    // warning names Egg because the circle closes there.
    EXPECT_EQ(RulesOf("Hen"), "S R1");
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Memo Egg tried to append rules from itself or null memo, skipping."});
}

TEST_F(BossNoteTest, ARuleYieldsOnlyWhileTheOtherMatches) {
    const auto& rule = Asset<BossNoteRuleSO>("R");
    const std::vector<Engine::Ref<BossNoteRuleSO>> withOther{&Asset<BossNoteRuleSO>("S")};
    // While S matches, R accepts Detain from its pair with S and also its own Reject. With no
    // other rule matching, Detain no longer counts.
    EXPECT_TRUE(rule.IsSameResolution(Detain, withOther));
    EXPECT_TRUE(rule.IsSameResolution(Reject, withOther));
    EXPECT_FALSE(rule.IsSameResolution(Accept, withOther));
    EXPECT_FALSE(rule.IsSameResolution(Detain, {}));
}

TEST_F(BossNoteTest, ParagraphsFollowTheAttemptAndTheirConditions) {
    const auto& memo = Asset<BossNoteSO>("Monday");
    // The argument tells whether this is a retry. The line break that opens the first paragraph is
    // trimmed, and the last paragraph never shows because NeverVar is false.
    EXPECT_EQ(BossNoteSO::GetMemoText(memo.GetTextHelperList(false)), "always\nfirst");
    EXPECT_EQ(BossNoteSO::GetMemoText(memo.GetTextHelperList(true)), "always\nagain");
}

TEST_F(BossNoteTest, AConditionIsAddedByItsNameOnly) {
    for (const std::string_view name : NoteRule::GetRuleTypeList()) EXPECT_TRUE(NoteRule::CreateRule(name)) << name;

    const PaymentData alone;
    BossNoteRuleSO rule;
    // An unknown name adds nothing: the rule still matches the lone driver through its passenger
    // condition. The contraband condition then fails, and one failure is enough to refuse the
    // visit.
    rule.AppendNewRule("Weather");
    rule.AppendNewRule("Passenger");
    EXPECT_TRUE(rule.IsMatch(alone));
    rule.AppendNewRule("Contraband Item");
    EXPECT_FALSE(rule.IsMatch(alone));
}

TEST_F(BossNoteTest, EachConditionTellsTwoVisitsApart) {
    // Each row holds the text of a checkingRules list and whether the rule made from it should
    // match either visit. An empty list matches nobody. The last row joins a condition that only
    // the smuggler meets to one that only the couple meets, so neither visit passes.
    const struct {
        const char* conditions;
        bool matchesSmuggler, matchesCouple;
    } CASES[] = {
        {"", false, false},
        {"VehicleNoteRule: {carSO: EelVan}", true, false},
        {"VehicleTypeNoteRule: {carTypeSO: CarClass}", false, true},
        {"CityNoteRule: {citySO: HavrickCity}", true, false},
        {"PlateTypeNoteRule: {plateTypeSO: TradePlate}", true, false},
        // The couple's plate has no number.
        {"PlateNumberNoteRule: {isEven: true}", true, false},
        {"PlateNumberNoteRule", false, false},
        {"DriverNoteRule: {driverSO: OdoDriver}", true, false},
        {"PassengerNoteRule: {passengerSO: OdoDriver}", false, true},
        {"PassengerNoteRule", true, false},
        {"CounterfeitMoneyNoteRule", true, false},
        {"OffenseNoteRule: {offenseSO: CounterfeitOffense}", false, false},  // It has been found.
        {"OffenseNoteRule: {offenseSO: CounterfeitOffense, onlyCheckUnfounded: false}", true, false},
        {"DocumentNoteRule: {incorrectDocument: true}", true, false},
        {"DocumentNoteRule", false, false},
        {"ContrabandNoteRule", true, false},
        {"TrunkItemNoteRule: {trunkItemSO: MoonshineInTrunk}", true, false},
        {"TrunkItemNoteRule", false, false},
        {"ContrabandNoteRule, VehicleTypeNoteRule: {carTypeSO: CarClass}", false, false},
    };
    for (size_t i = 0; i < std::size(CASES); ++i) {
        // Doubled braces come out as single ones. The row's index names the asset, which is how
        // the loop at the end finds it again.
        AddAssets(fmt::format("BossNoteRuleSO: {{Rule{}: {{checkingRules: [{}]}}}}", i, CASES[i].conditions));
    }

    PaymentData smuggler;
    smuggler.carSO = &Asset<CarSO>("EelVan");
    smuggler.city = &Asset<CitySO>("HavrickCity");
    smuggler.carPlateType = &Asset<CarPlateTypeSO>("TradePlate");
    // The number is even, so it meets the row with isEven and fails the one without.
    smuggler.carPlateNumber = "HV-174";
    smuggler.driverSO = &Asset<DriverSO>("OdoDriver");
    smuggler.trunkItem = &Asset<TrunkItemSO>("MoonshineInTrunk");
    smuggler.isDocumentCorrect = false;
    smuggler.offenseList = {std::make_shared<MoneyOffenseData>()};
    smuggler.offenseList[0]->SetOffenseSO(&Asset<OffenseSO>("CounterfeitOffense"));
    // The offense is now both committed and found, which separates the two OffenseNoteRule rows:
    // by default a found one no longer matches.
    smuggler.AddFoundOffense(&Asset<OffenseSO>("CounterfeitOffense"));

    PaymentData couple;
    couple.carSO = &Asset<CarSO>("Taxi");
    couple.carPlateNumber = "BR";
    // The same person sits in the other seat, so a condition that mixed up driver and passenger
    // would match the wrong visit.
    couple.passengerSO = smuggler.driverSO;

    for (size_t i = 0; i < std::size(CASES); ++i) {
        const auto& rule = Asset<BossNoteRuleSO>(fmt::format("Rule{}", i));
        EXPECT_EQ(rule.IsMatch(smuggler), CASES[i].matchesSmuggler) << CASES[i].conditions;
        EXPECT_EQ(rule.IsMatch(couple), CASES[i].matchesCouple) << CASES[i].conditions;
    }
}

}  // namespace
}  // namespace Kelmor

/*
 * Checks the components that react to raised channels, by loading small scenes made of them and
 * reading the order of their notes. One test covers copying a raised number into variables, the
 * other covers picking responses by objective and outcome.
 */
#include "kelmor/conclusion/updater/ConclusionUpdaterAssignVariable.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/objective/ObjectiveData.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/objective/ObjectiveSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "support/BoothTest.h"

namespace Kelmor {
namespace {

using ConclusionUpdaterTest = Testing::BoothTest;

// The listener on SeenChannel notes both variables at the moment of the response. A response sent
// before the assignment would note 00 first, and one sent between the two variables would note 30.
TEST_F(ConclusionUpdaterTest, AssignsBeforeItRespondsAndOnlyWhileEnabled) {
    AddAssets(
        "IntVariableSO: {FirstVar: 0, SecondVar: 0}\nIntEventChannelSO: {CountChannel}\nVoidEventChannelSO: "
        "{SeenChannel}");
    LoadScene(R"(
- name: Updater
  ConclusionUpdaterAssignIntVariable:
    {eventChannel: CountChannel, variableToUpdateValueList: [FirstVar, SecondVar], respondOnEventRaised: SeenChannel.RaiseEvent})");
    const auto values = [] {
        return std::to_string(Asset<Orvex::IntVariableSO>("FirstVar").GetIntValue()) +
               std::to_string(Asset<Orvex::IntVariableSO>("SecondVar").GetIntValue());
    };
    Asset<Orvex::BaseEventChannelSO>("SeenChannel").RegisterListener([values] { Note(values()); });

    // The 4 arrives while the object is inactive, so it brings no response and the variables stay
    // at 33. The 5 then shows that enabling the object again restores the listening.
    for (const auto& [value, isActive] : {std::pair{3, true}, {4, false}, {5, true}}) {
        Find("Updater").SetActive(isActive);
        Asset<Orvex::IntEventChannelSO>("CountChannel").RaiseEvent(value);
        Note("then:" + values());
    }
    EXPECT_EQ(TakeNotes(), "33 then:33 then:33 55 then:55");
}

// Matching rules run in list order, and a second rule for the same objective also answers, hence
// asked and again. The general response comes after the matching rules, so finished is last
// although it is written above them.
TEST_F(ConclusionUpdaterTest, ObjectiveRulesAnswerOnlyTheirObjectiveAndOutcome) {
    StartNewGame();
    LoadScene(R"(
- ConclusionUpdaterListenObjectiveChannel:
    eventChannel: TriggerObjectiveChannel
    responOnObjectiveEvent:
      - {objective: RentObjective, respondEvent: [Trace.Note: asked]}
      - {objective: VoteObjective, respondEvent: [Trace.Note: other]}
      - {objective: RentObjective, respondEvent: [Trace.Note: again]}
- ConclusionUpdaterListenObjectiveChannel:
    eventChannel: ObjectiveFinishedChannel
    respondOnEventRaised: [Trace.Note: finished]
    responOnObjectiveDataEvent:
      - {objective: RentObjective, isSuccess: true, respondEvent: [Trace.Note: paid]}
      - {objective: VoteObjective, isSuccess: false, respondEvent: [Trace.Note: other]}
      - {objective: RentObjective, isSuccess: false, respondEvent: [Trace.Note: unpaid]})");

    const auto& rent = Asset<ObjectiveSO>("RentObjective");
    // Without money the forced finish counts the rent as failed, which selects unpaid over paid.
    Playthrough().SetMoney(0);
    Asset<ObjectiveEventChannel>("TriggerObjectiveChannel").RaiseEvent(rent);
    Asset<ObjectiveEventChannel>("ForceFinishObjectiveChannel").RaiseEvent(rent);
    EXPECT_EQ(TakeNotes(), "asked again unpaid finished");
}

}  // namespace
}  // namespace Kelmor

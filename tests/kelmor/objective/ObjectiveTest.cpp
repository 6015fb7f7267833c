/*
 * Follows objectives from start to end in a running household: what they take, when their days are
 * counted, and how they survive saving and loading. The asset text defines one or more objectives
 * of each kind, with events that leave a note on success or failure. Start and Ask go through the
 * game's channels, NextDay changes the day, and Running is the list in the player data on which it
 * all acts. Save, Read and Load turn that list into JSON and back, so a test can change the game
 * between the two. The last tests read the panel, the messages and the content check.
 */
#include "engine/content/Json.h"
#include "engine/reflect/Type.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/objective/ObjectiveManager.h"
#include "kelmor/objective/data/CompoundObjectiveData.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/HouseholdTest.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Rent and Tins are children of Both and can also run alone. An entry with "like" copies another
// and changes only the fields it gives, so Either is Both with one child enough for success.
constexpr auto OBJECTIVES = R"(
MoneyObjectiveSO:
  Rent: {titleLoc: Objective/Rent, duration: 2, targetMoney: 300, showNotification: true,
         onSuccessEvent: [Trace.Note: paid], onFailedEvent: [Trace.Note: unpaid]}
ItemObjectiveSO:
  Tins: {titleLoc: Item/Food Tin, duration: 2, hideDuration: true, targetItems: FoodTin, targetAmount: 3,
         onSuccessEvent: [Trace.Note: fed], onFailedEvent: [Trace.Note: hungry]}
IntVariableObjectiveSO:
  Flyers: {titleLoc: Objective/Flyer Quota, duration: 4, decayAfterSummary: false, referenceVariable: GovernmentFlyerVar,
           targetValue: 2, onSuccessEvent: [Trace.Note: quota]}
  Later: {like: Flyers, duration: 5}
CompoundObjectiveSO:
  Both: {titleLoc: Objective/Birthday, duration: 2, childObjectiveList: [Rent, Tins],
         progressTextFormat: {locKey: "{CHILD TITLE}: {CHILD PROGRESS}", needLocalize: false},
         onSuccessEvent: [Trace.Note: won], onFailedEvent: [Trace.Note: lost]}
  Either: {like: Both, needAllSuccess: false}
  Sooner: {like: Either, duration: 1}
  Childless: {like: Both, childObjectiveList: []}
GenericDatabaseSO:
  AllObjectives: [Rent, Tins, Flyers, Both]
)";

class ObjectiveTest : public Testing::HouseholdTest {
protected:
    ObjectiveTest() { AddAssets(OBJECTIVES); }

    static ObjectiveDataList& Running() { return Playthrough().playerDataSO->ActiveObjectiveList(); }
    static void Ask(std::string_view channel, std::string_view objective) {
        Asset<ObjectiveEventChannel>(channel).RaiseEvent(Asset<ObjectiveSO>(objective));
    }
    static void Start(std::string_view objective) { Ask("TriggerObjectiveChannel", objective); }
    static void NextDay() { Playthrough().SetDay(Playthrough().Day() + 1); }
    static void GiveTins(int count) { Playthrough().AddToInventory(Asset<ItemSO>("FoodTin"), count, false); }
    static int Tins() { return Playthrough().GetItemAmount(Asset<ItemSO>("FoodTin")); }

    static std::string Save() { return Engine::ToJson(Engine::Codec<ObjectiveDataList>::Write(Running())); }
    static void Read(const std::string& json) {
        // Reads over the running list, so whatever was running is replaced. The links are restored
        // afterwards, once all the objectives have been read.
        Engine::Reader(nullptr, Engine::Reader::Mode::Stored).Read(Running(), Engine::ParseJson(json, "save"));
        ObjectiveData::LinkAll(Running());
    }
    static void Load(const std::string& json) {
        Read(json);
        // Joining the game is a step of its own. Read alone leaves the objectives linked but not
        // yet started up.
        Raise("GameManagerInitializeChannel");
    }
};

TEST_F(ObjectiveTest, EachKindTakesItsDueAtTheEndWhetherOrNotItIsMet) {
    // Money and tins may go below zero: Rent takes its 300 from 200 and leaves -100. Childless has
    // no child to take anything, and counts as lost even with enough money and tins.
    const struct {
        const char* objective;
        float money;
        int tins;
        const char* notes;
        float moneyLeft;
        int tinsLeft;
    } cases[] = {
        {"Rent", 450, 0, "paid", 150, 0},
        {"Rent", 300, 0, "paid", 0, 0},
        {"Rent", 200, 0, "unpaid", -100, 0},
        {"Tins", 0, 4, "fed", 0, 1},
        {"Tins", 0, 1, "hungry", 0, -2},
        {"Both", 300, 3, "paid fed won", 0, 0},
        {"Both", 300, 2, "paid hungry lost", 0, -1},
        {"Either", 0, 3, "unpaid fed won", -300, 0},
        {"Sooner", 0, 3, "fed won", 0, 0},  // The child that is not met goes with its parent, and takes nothing.
        {"Childless", 300, 3, "lost", 300, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.objective) + ": " + test.notes);
        Restart();
        StartHousehold(3, test.money);
        GiveTins(test.tins);
        Start(test.objective);
        // The longest objective here lasts two days, so the third day shows that nothing is taken
        // again after the end.
        for (int day = 0; day < 3; ++day) NextDay();

        EXPECT_EQ(TakeNotes(), test.notes);
        EXPECT_EQ(Playthrough().Money(), test.moneyLeft);
        EXPECT_EQ(Tins(), test.tinsLeft);
        EXPECT_THAT(Running(), IsEmpty());
    }
}

TEST_F(ObjectiveTest, DaysAreCountedOnlyAtTheRightMomentAndOneThatEndsSkipsNoOther) {
    StartHousehold(3, 0);
    for (const char* objective : {"Sooner", "Rent", "Flyers"}) Start(objective);
    // Held by pointer, because places in the list shift when Sooner ends.
    const auto rent = Running()[1], flyers = Running()[2];

    // A day that changes before the manager is ready, as while a game is loading, must not be
    // counted.
    ObjectiveManager::SetHasInitialized(false);
    NextDay();
    EXPECT_EQ(rent->GetDurationText(), "Payment due in 2 days");
    ObjectiveManager::SetHasInitialized(true);
    // This is the first day counted. It ends Sooner and still reaches Rent, which stands right
    // after it in the list.
    NextDay();
    EXPECT_EQ(rent->GetDurationText(), "Payment due today");
    // Flyers sets decayAfterSummary to false, so a new day leaves it at 4.
    EXPECT_EQ(flyers->Duration(), 4);
    EXPECT_EQ(TakeNotes(), "lost");

    Playthrough().SetGovernmentFlyer(2);
    // Four evenings use up the 4 days of Flyers. Rent is counted by the day, so it is still
    // running.
    for (int evening = 0; evening < 4; ++evening) Raise("DayPrepareFinishChannel");
    EXPECT_EQ(TakeNotes(), "quota");
    EXPECT_THAT(Running(), ElementsAre(rent));
}

TEST_F(ObjectiveTest, ForcingEndsItNowButNeverTakesTwice) {
    StartHousehold(1, 700);
    // Rent is not running yet, so this must neither start it nor take money. The one "paid" below
    // comes from the child of Both.
    Ask("ForceFinishObjectiveChannel", "Rent");
    Start("Both");
    const auto both = std::static_pointer_cast<CompoundObjectiveData>(Running()[0]);
    GiveTins(1);
    // The child ends ahead of its parent and takes its 300 now.
    both->GetObjectives()[0]->TryToFinishObjective();
    EXPECT_EQ(TakeNotes(), "paid");
    Playthrough().SetMoney(10);
    // A finished child shows its target as reached, whatever money is held later.
    EXPECT_EQ(both->GetProgressText(), "Rent for Mrs Gault (300/300)\nTin of soup: (1/3)");

    Ask("ForceFinishObjectiveChannel", "Both");
    // The child's event is raised again together with its parent's, but the money stays at 10.
    EXPECT_EQ(TakeNotes(), "paid hungry lost");
    EXPECT_EQ(Playthrough().Money(), 10);
}

TEST_F(ObjectiveTest, ALoadedObjectiveHasTheDaysThatPlayingOnWouldLeave) {
    StartHousehold(3, 0);
    Start("Flyers");
    Start("Both");
    const auto daysLeft = [] {
        const auto& both = static_cast<const CompoundObjectiveData&>(*Running().at(1));
        return std::tuple(Running()[0]->Duration(), both.Duration(), both.GetDueDateObjectiveList().size());
    };
    // Saved before any day is counted, with Flyers at 4 and Both at 2. The loads below have to
    // make up the difference from saveLocation.
    const std::string saved = Save();
    auto& location = Playthrough().playerDataSO->GetPlayerData().saveLocation;

    Raise("DayPrepareFinishChannel");
    const auto atSummary = daysLeft();
    // At the summary the evening has already been counted for Flyers, so loading has to take it
    // from 4 to 3, as playing on did.
    location = PlayerData::SaveLocation::Summary;
    Load(saved);
    EXPECT_EQ(daysLeft(), atSummary);

    NextDay();
    location = PlayerData::SaveLocation::StartDay;
    Load(saved);
    // At the start of the day both counts have passed: Flyers goes from 4 to 3 and Both from 2 to
    // 1.
    EXPECT_EQ(daysLeft(), std::tuple(3, 1, 1u));
    // One day is left, so this ends Both and shows that a loaded objective still runs its events.
    NextDay();
    EXPECT_EQ(TakeNotes(), "unpaid hungry lost");
}

TEST_F(ObjectiveTest, ALoadedObjectiveCanBeReadBeforeItJoinsTheGame) {
    StartHousehold(3, 120);
    Start("Rent");
    Start("Tins");
    // Read is used instead of Load, so the initialize channel is not raised before the values are
    // asked for.
    Read(Save());

    EXPECT_EQ(Running().at(0)->GetCurrentValue(), 120);
    EXPECT_EQ(Running().at(1)->GetProgressText(), "(0/3)");
}

TEST_F(ObjectiveTest, ASavedObjectiveOfTheWrongKindIsDropped) {
    StartHousehold(3, 0);
    Start("Both");
    std::string saved = Save();
    const std::string id = Asset<ObjectiveSO>("Rent").ObjectId();
    // The id is that of a child inside Both, and it now names an objective of another kind.
    // Dropping the child must leave its parent and the other child in place.
    Load(saved.replace(saved.find(id), id.size(), "Flyers"));

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Flyers' is dropped")));
    EXPECT_EQ(static_cast<CompoundObjectiveData&>(*Running().at(0)).GetObjectives().size(), 1u);
}

TEST_F(ObjectiveTest, ThePanelAndTheNotificationsFollowAlong) {
    StartHousehold(1, 450, "- {name: Sheet, Canvas: {}, children: [{template: household/objectives}]}");
    GiveTins(1);
    // Rent runs twice, once alone and once inside Both, and both show in the rows.
    Start("Rent");
    Start("Both");
    EXPECT_THAT(LinesUnder("Rows"), ElementsAre("Rent for Mrs Gault (450/300) Payment due in 2 days",
                                                "Joss's birthday Payment due in 2 days Rent for Mrs Gault (450/300) "
                                                "Payment due in 2 days Tin of soup (1/3)"));
    NextDay();
    // Hiding and showing the sheet must bring the rows back with the current day.
    Find("Sheet").SetActive(false);
    Find("Sheet").SetActive(true);
    EXPECT_EQ(LinesUnder("Rows").at(0), "Rent for Mrs Gault (450/300) Payment due today");

    NextDay();
    EXPECT_THAT(LinesUnder("Rows"), IsEmpty());
    // Just the Rent that was started by itself is announced. The one inside Both is silent, though
    // the asset asks for notifications.
    EXPECT_THAT(LinesUnder("Notifications"), ElementsAre("Rent for Mrs Gault started.", "Rent for Mrs Gault success."));
}

TEST_F(ObjectiveTest, TheContentCheckFindsWhatTheSummaryOrASaveWouldGetWrong) {
    AddAssets(R"(
MoneyObjectiveSO: {Early: {like: Rent, decayAfterSummary: false}}
CompoundObjectiveSO: {Loop: {childObjectiveList: [Loop]}}
)");
    // Other complaints may stand beside these. Tins is named because it lasts 2 days inside
    // Sooner, which lasts 1.
    EXPECT_THAT(CheckContent(), testing::IsSupersetOf({HasSubstr("after the summary"), HasSubstr("its own children"),
                                                       HasSubstr("'Tins' must last as long as its parent"),
                                                       HasSubstr("'Later' must be listed in AllObjectives")}));
}

}  // namespace
}  // namespace Kelmor

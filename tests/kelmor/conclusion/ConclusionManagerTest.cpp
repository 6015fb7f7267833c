/*
 * Plays booth days with made-up endings and reads back, as one string of notes, which events fired
 * and in what order. Begin swaps in the endings and starts a game, the assets write their notes
 * through Trace.Note, and TakeNotes hands the string over for comparing. The last two tests bring
 * no endings of their own: one queries the ending list directly, the other runs the content check
 * against a changed list of saved variables.
 */
#include "engine/content/ContentCheck.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/conclusion/ConclusionDatabaseSO.h"
#include "kelmor/conclusion/ConclusionManager.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/ui/window/PromptWindow.h"
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"
#include "orvex/utility/variable/VariableSO.h"
#include "support/BoothTest.h"

namespace Kelmor {
namespace {

using testing::HasSubstr;

class ConclusionManagerTest : public Testing::BoothTest {
protected:
    /// Two days without cars, and these endings in place of the shipped ones.
    void Begin(const std::string& endings, const std::string& mainList, const std::string& retryList = "") {
        // The assets must be in place before StartNewGame, because an ending can be due as soon as
        // the game begins. Both days note morning when they start and night when they finish, so a
        // day that is held back or resumed twice shows up in the notes.
        AddAssets(R"(
DayDatabaseSO: {StoryDays: [Quiet1, Quiet2]}
DaySO:
  Quiet1: {newspaperSO: Day1Paper, bossNoteSO: Day1Memo, onDayStart: [Trace.Note: morning], onDayFinish: [Trace.Note: night]}
  Quiet2: {like: Quiet1}
ConclusionDatabaseSO: {Endings: [)" +
                  mainList + "], RetryEndings: [" + retryList + "]}\nConclusionSO:" + endings);
        StartNewGame();
    }

    // The prompt must be open by now, so callers first use WaitForPrompt or let enough seconds
    // pass.
    static void Answer(const std::string& prompt, const std::string& answer) {
        Find<Engine::Button>(prompt + "/Frame/Sheet/Content/Answers/" + answer).Click();
    }

    // Waits out the opening transition as well, since a window can count as opened while it is
    // still moving.
    void WaitForPrompt(const std::string& prompt) {
        auto& window = Find<PromptWindow>(prompt);
        RunUntil([&] { return window.IsOpened() && !window.IsInTransition(); }, prompt);
    }

    void WaitForTitle() {
        RunUntil([] { return !GameManager::FindInstance(); }, "the booth to be left");
    }
};

// Early and Outranked are due at the same moment without conditions, and the one listed first
// wins, so outranked is never noted. Middle passes because DayNumberVar is already 2 at the first
// day's summary. Its null step is passed over. HasRetryVar is false here, so the step with the
// default operation runs on the day number alone, while the AND step does not.
TEST_F(ConclusionManagerTest, AnEndingThatGoesOnResumesTheDayOnceFromEachMoment) {
    Begin(R"(
  Early: {triggerTime: AfterMonologue, isGameOver: false, startEvent: [Trace.Note: early]}
  Outranked: {like: Early, startEvent: [Trace.Note: outranked]}
  Middle:
    triggerTime: AfterSummary
    isGameOver: false
    conditionList: [DayNumberVar == 2]
    startEvent: [Trace.Note: middle]
    sequenceList:
      - ~
      - DialogConclusionSequence: {conditionList: [HasRetryVar, DayNumberVar == 2], onExecuteEvent: [Trace.Note: any]}
      - DialogConclusionSequence: {conditionList: [HasRetryVar, DayNumberVar == 2], conditionOperation: AND, onExecuteEvent: [Trace.Note: all]}
    finishEvent: [Trace.Note: done]
  Late: {triggerTime: AfterDiary, isGameOver: false, startEvent: [Trace.Note: late]})",
          "Late, Early, Outranked, Middle");
    CloseMorningWindow();
    CloseSummary();
    RunSeconds(15);
    // A day resumed twice by any of the three endings would repeat night or morning here.
    EXPECT_EQ(TakeNotes(), "morning early middle any done night late morning");
}

TEST_F(ConclusionManagerTest, AnEndingThatIsDueWhenAGameBeginsHoldsTheMorningBack) {
    Begin(R"(
  AtOnce:
    canContinue: true
    sequenceList: [PromptConclusionSequence: {promptData: [Kit/Yes, Kit/Yes]}])",
          "AtOnce");
    // Eight seconds without a morning note show that the day waits for the answer and not for a
    // timer.
    RunSeconds(8);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_TRUE(Game().isGameOver);

    // Declining to leave hands the game back: the held morning starts and the curtain is not left
    // showing.
    Answer("ThankYouPrompt", "No");
    RunSeconds(8);
    EXPECT_EQ(TakeNotes(), "morning");
    EXPECT_FALSE(Find("Endings/Curtain").IsActive());
}

// With isGameOver false this ending would normally give the day back, so leaving and resuming
// could both happen after one answer.
TEST_F(ConclusionManagerTest, LeavingByAThankYouDoesNotAlsoResumeTheDay) {
    Begin(R"(
  Farewell:
    isGameOver: false
    sequenceList: [PromptConclusionSequence: {promptData: [Kit/Yes, Kit/Yes]}])",
          "Farewell");
    WaitForPrompt("ThankYouPrompt");
    NoteRaises({"LoadMenu", "TimedLoadingScreen"});
    Answer("ThankYouPrompt", "Yes");
    WaitForTitle();
    // LoadMenu alone means that the menu was asked for once, that no morning began and that
    // TimedLoadingScreen was not raised.
    EXPECT_EQ(TakeNotes(), "LoadMenu");
}

// Counted changes RetryCountVar each time but leaves Doom due, so Doom plays after two retries.
// Its AfterDiary trigger time does not keep it from being picked at the start of the game.
TEST_F(ConclusionManagerTest, RetriesThatMendNothingRunOut) {
    Begin(R"(
  Doom: {canRetry: true, startEvent: [Trace.Note: doom]}
  Counted: {triggerTime: AfterDiary, startEvent: [Trace.Note: retry, RetryCountVar.IncreaseValue]})",
          "Doom", "Counted");
    EXPECT_EQ(TakeNotes(), "retry retry doom");
    WaitForTitle();
}

// Idle changes no variable, unlike Counted above, so one retry is enough before Doom plays.
TEST_F(ConclusionManagerTest, ARetryThatTakesNoTimeAndChangesNothingGivesWayToItsEnding) {
    Begin(R"(
  Doom: {canRetry: true, startEvent: [Trace.Note: doom]}
  Idle: {startEvent: [Trace.Note: retry]})",
          "Doom", "Idle");
    EXPECT_EQ(TakeNotes(), "retry doom");
    WaitForTitle();
}

TEST_F(ConclusionManagerTest, TheSeasonEndsAsItsVariablesSay) {
    struct Case {
        std::vector<std::pair<std::string, Orvex::BoxedValue>> values;
        std::string ending;
    };
    // Twelve government flyers alone give SoldEnding, but nine demonstrant flyers or a
    // KeepSupportVar of 3 beside them bring back KeptEnding.
    const std::vector<Case> cases{
        {{}, "KeptEnding"},
        {{{"GovernmentFlyerVar", 12}}, "SoldEnding"},
        {{{"GovernmentFlyerVar", 12}, {"DemonstrantFlyerVar", 9}}, "KeptEnding"},
        {{{"PenaltyTotalVar", 20}}, "SoldEnding"},
        {{{"BribesVar", 4}}, "SoldEnding"},
        {{{"GovernmentFlyerVar", 12}, {"KeepSupportVar", 3}}, "KeptEnding"},
        {{{"AcceptedSurveyJobVar", true}}, "AwayEnding"},
        {{{"IsDemoModeVar", true}}, "DemoEnding"},
    };
    const auto& endings = Asset<ConclusionDatabaseSO>("Endings");
    EXPECT_EQ(endings.TryGetMatchConclusion(ConclusionTriggerTime::AfterDiary), nullptr);

    // Until this is set no ending matches AfterDiary, as the null result above shows. It stays set
    // for all the cases.
    Asset<Orvex::VariableSO>("IsEndStoryVar").SetRuntimeValue(true);
    for (const auto& [values, ending] : cases) {
        for (const auto& [name, value] : values) Asset<Orvex::VariableSO>(name).SetRuntimeValue(value);
        EXPECT_EQ(Engine::Ref(endings.TryGetMatchConclusion(ConclusionTriggerTime::AfterDiary))->Name(), ending);
        // Each case restores its variables, or the PenaltyTotalVar of 20 would carry over into the
        // later row that expects KeptEnding.
        for (const auto& [name, value] : values) {
            auto& variable = Asset<Orvex::VariableSO>(name);
            variable.SetRuntimeValue(variable.GetDefaultValue());
        }
    }
}

TEST_F(ConclusionManagerTest, TheContentCheckKnowsWhatASaveMustKeepAndWhatItMustLeave) {
    // The list is wrong in both directions on purpose: MoneyVar is in it although it mirrors the
    // playthrough, and two demonstrant variables are left out while their government counterparts
    // are in.
    AddAssets(R"(
VariableDatabaseSO:
  SavedVariables: [MoneyVar, GovernmentFlyerDailyVar, GovernmentEntryActiveTodayVar, GovernmentEntryActiveEverVar,
                   DemonstrantEntryActiveEverVar]
)");
    Restart(/*checkingContent=*/true);
    Engine::ContentCheck::Run();
    TakeWarnings();
    const std::vector<std::string> errors = TakeErrors();

    EXPECT_THAT(errors, testing::IsSupersetOf({HasSubstr("'MoneyVar' mirrors the playthrough"),
                                               HasSubstr("'DemonstrantFlyerDailyVar' must be saved"),
                                               HasSubstr("'DemonstrantEntryActiveTodayVar' must be saved")}));
    for (const char* kept :
         {"'GovernmentFlyerDailyVar' must", "'GovernmentEntryActiveTodayVar' must", "'IsEndStoryVar'"})
        EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr(kept))));
}

}  // namespace
}  // namespace Kelmor

/*
 * Plays the start of a day: the title card, the morning window with its newspaper and memo, and
 * the printing of the newspaper itself. Each test loads just the scene templates it needs,
 * triggers one step, and lets simulated time pass, because fades and closing take time and
 * callbacks arrive at their end. Notes left by the callbacks show when, and how often, they ran.
 */
#include "engine/localization/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/start_day/StartDayAnimation.h"
#include "kelmor/gameplay/start_day/StartDayWindow.h"
#include "kelmor/newspaper/NewsPanel.h"
#include "kelmor/newspaper/NewspaperSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "support/HouseholdTest.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MorningTest : public Testing::HouseholdTest {
protected:
    MorningTest() {
        // The second headline holds when either variable is set, the third needs both because of
        // AND. That lets a test choose between one, two and three headlines, while the layouts
        // accept two at most.
        AddAssets(R"(
DaySO: {WithPaper: {newspaperSO: Paper}, Without: {}}
NewspaperSO:
  Paper:
    layoutNewsList:
      - {minNewsCount: 1, maxNewsCount: 2, layoutPrefab: newspaper/one-story}
      - {minNewsCount: 2, maxNewsCount: 2, layoutPrefab: newspaper/three-stories}
    newsList:
      - {headlineLocKey: Summary/Tab, headlineSprite: newspaper/pictures/cat, onNewsShown: [Trace.Note: shown]}
      - {headlineLocKey: Shop/Tab, headlineSprite: newspaper/pictures/cat, conditions: [HasRetryVar, IsCakeWantedVar]}
      - headlineLocKey: UI/Food
        headlineSprite: newspaper/pictures/cat
        conditions: [HasRetryVar, IsCakeWantedVar]
        conditionOperation: AND
)");
    }

    // Names are reported in the order of this list, not in the order on screen, so the expected
    // lists must follow it too.
    static std::vector<std::string> Showing() {
        std::vector<std::string> shown;
        for (const char* name : {"MorningPaper", "ReadMemo", "MorningMemo", "Notepad", "OpenBooth"}) {
            if (Find(name).IsActive()) shown.push_back(name);
        }
        return shown;
    }
};

TEST_F(MorningTest, TheTitleComesAndGoesBehindFades) {
    StartHousehold(1, 0, "- {template: ui/overlay}\n- {template: booth/day-title}");
    Find<StartDayAnimation>("DayTitle").PlayTransition(7, Noting("over"));
    // After 3 seconds the card still stands and the callback is silent; by 4 both have changed, so
    // the callback belongs to the end of the last fade.
    RunSeconds(3);
    EXPECT_TRUE(Find("TitleCard").IsActive());
    EXPECT_EQ(Find<Engine::Text>("DayNumber").GetText(), "Day 7");
    EXPECT_EQ(TakeNotes(), "");
    RunSeconds(1);
    EXPECT_FALSE(Find("TitleCard").IsActive());
    EXPECT_EQ(TakeNotes(), "over");
}

TEST_F(MorningTest, ThePaperComesBeforeTheMemoAndClosingCallsBackOnce) {
    StartHousehold(1, 0, "- {template: ui/overlay}\n- {template: booth/morning}");
    auto& window = Find<StartDayWindow>("StartDayWindow");
    window.OpenWindow(Asset<DaySO>("WithPaper"), Noting("closed"));
    RunFrames(2);
    EXPECT_THAT(Showing(), ElementsAre("MorningPaper", "ReadMemo"));
    Find<Engine::Button>("ReadMemo").Click();
    RunSeconds(1);
    EXPECT_THAT(Showing(), ElementsAre("MorningMemo", "Notepad", "OpenBooth"));
    TakeNotes();

    Find<Engine::Button>("OpenBooth").Click();
    // The click has already begun to close the window. This second request, made while it is
    // closing, must neither call back early nor add a second "closed".
    window.CloseWindow();
    EXPECT_EQ(TakeNotes(), "");
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), "closed");
    EXPECT_THAT(Showing(), IsEmpty());

    // A day without a newspaper goes straight to the memo. The same window opens again after
    // closing, and accepts a null callback.
    window.OpenWindow(Asset<DaySO>("Without"), nullptr);
    RunSeconds(1);
    EXPECT_THAT(Showing(), ElementsAre("MorningMemo", "Notepad", "OpenBooth"));
    EXPECT_TRUE(window.IsOpened());
}

TEST_F(MorningTest, ThePaperPrintsTheHeadlinesThatHoldInTheLastLayoutThatFits) {
    StartHousehold(4, 0, "- {template: newspaper/page, NewsPanel: {formatFolowLanguageList: [Spanish]}}");
    const auto printWith = [](const char* variable) {
        Asset<Orvex::BoolVariableSO>(variable).SetValue(true);
        Find<NewsPanel>("Newspaper").SetNewsEntry(&Asset<NewspaperSO>("Paper"));
    };
    // Two headlines now hold, and both layouts accept two; the later one in the list is used,
    // hence the lines under ThreeStories.
    printWith("HasRetryVar");
    EXPECT_EQ(TakeNotes(), "shown shown");
    EXPECT_THAT(LinesUnder("ThreeStories"), ElementsAre("Accounts", "Shop"));
    EXPECT_EQ(Find<Engine::Text>("Date").GetText(), "01-May-1998");

    auto& localization = Engine::Service<Engine::Localization>();
    // Changing the language must redraw a page that is already printed, with no new SetNewsEntry.
    // The date changes form as well, since Spanish is in formatFolowLanguageList.
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    EXPECT_THAT(LinesUnder("ThreeStories"), ElementsAre("Cuentas", "Tienda"));
    EXPECT_THAT(Find<Engine::Text>("Date").GetText(), testing::HasSubstr("1 de mayo de 1998"));

    // HasRetryVar is still set from before, so all three headlines hold. Nothing is printed then,
    // and a single warning names the newspaper.
    printWith("IsCakeWantedVar");  // No layout takes three.
    EXPECT_THAT(LinesUnder("Stories"), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("'Paper' has no layout for 3 headlines")));
}

}  // namespace
}  // namespace Kelmor

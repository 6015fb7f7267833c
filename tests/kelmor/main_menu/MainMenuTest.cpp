/*
 * Plays the title screen as a player would, by clicking its buttons, and checks what it asks the
 * rest of the game to do. ShowTitle picks a build, listens on the start and load channels, loads
 * the scenes and announces that the title is ready. What those channels raise ends up in heard,
 * and the latest load request in lastRequest, so a test can run its callback itself. Save files
 * must be put on disk before ShowTitle, which is when the screen finds them. The last tests look
 * at the save card and the logo more closely, the card in a bare scene without the title.
 */
#include <fmt/format.h>

#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gameplay/player/PlayerData.h"
#include "kelmor/main_menu/LoadCardHolder.h"
#include "kelmor/main_menu/MainMenuLogo.h"
#include "kelmor/main_menu/MainMenuManager.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"
#include "orvex/audio/SFXPlayerEventChannelSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Kelmor;
using namespace Orvex;
using namespace testing;
using Engine::Button;
using Engine::Text;

/// The shipped title screen and save system, with the test in the scene loader's place.
class MainMenuTest : public GameTest {
protected:
    void ShowTitle(std::string_view build = "FullGame", std::string_view prologue = "null") {
        // The build is chosen before the title loads, since it decides which buttons appear.
        Engine::Assets().ChooseGlobal(Asset<StartGameConfigurationSO>(build));
        for (const std::string name : {"StartDefaultMode", "StartChallengeMode", "NewGame"}) {
            // The name is captured by value because the listener is called long after this loop's
            // string is gone.
            Asset<BaseEventChannelSO>(name + "Channel").RegisterListener([this, name] { heard.push_back(name); });
        }
        for (const std::string name : {"LoadLocation", "LoadCutscene"}) {
            Asset<SceneLoadRequestEventChannelSO>(name + "Channel")
                .OnLoadingRequested.Add([this, name](const SceneLoadRequest& request) {
                    heard.push_back(name);
                    // A later request overwrites this one, so a test reads it before causing
                    // another.
                    lastRequest = request;
                });
        }
        LoadScene("[{template: managers/databases}, {template: managers/save-system}, {template: ui/overlay}]", "kept");
        // Doubled braces come out of the format as single ones. The prologue is put in as scene
        // text, so "null" means that there is none.
        LoadScene(fmt::format("- {{template: title/screen, MainMenuManager: {{prologCutscene: {}}}}}", prologue));
        // Raised by hand, because no scene loader is running here to report that the title is
        // ready.
        Asset<SceneDataEventChannelSO>("SceneReadyChannel").RaiseEvent(&Asset<GameSceneDataSO>("TitleScene"));
        RunSeconds(1.5f);
    }

    static SaveContainerSO& Playthrough() { return Asset<SaveContainerSO>("PlayerData"); }
    static std::filesystem::path FileOf(int slot) {
        return SaveManager::GetSavePath(fmt::format("Save {}", slot), Playthrough().SaveFileName());
    }
    static void PutOnDisk(int slot, int day, int saveLocation = 0) {
        // The day is used twice, so day 3 is also dated 03/05/2020 and a higher day is a newer
        // save. The leading zero means that days must stay between 1 and 9.
        constexpr auto RECORD = R"({{"day":{0},"money":99.9,"saveLocation":{1},"saveDate":"0{0}/05/2020 08:30:00"}})";
        SaveManager::WriteFile(fmt::format(RECORD, day, saveLocation), FileOf(slot));
    }

    void Click(Engine::Object& object) {
        object.GetComponent<Button>()->Click();
        // Gives the screen time to finish what the click began before the test looks at it or
        // clicks again.
        RunSeconds(0.8f);
    }
    void Click(std::string_view path) { Click(Find(path)); }
    void Answer(const std::string& prompt, const std::string& answer) {
        Click(prompt + "/Frame/Sheet/Content/Answers/" + answer);
    }

    static std::vector<std::string> Signs(bool mustBeUnlocked = false) {
        std::vector<std::string> signs;
        for (const Button* sign : Find("Signpost").GetComponentsInChildren<Button>()) {
            // With the flag set, buttons that cannot be pressed are left out, so an empty result
            // means that the whole signpost is locked.
            if (mustBeUnlocked && !sign->IsInteractable()) continue;
            signs.push_back(sign->GetObject().GetComponentInChildren<Text>()->GetText());
        }
        return signs;
    }

    static Engine::Object& Card(int index) { return Find("SaveCards/Viewport/Rows").Child(index); }
    /// All that each shown card says.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const auto& card : Card(0).Parent()->Children()) {
            // Hidden cards stay among the children, so they are passed over here. Card does not
            // skip them and counts every row.
            if (!card->IsActive()) continue;
            cards.emplace_back();
            for (const Text* text : card->GetComponentsInChildren<Text>()) cards.back() += text->GetText() + "|";
        }
        return cards;
    }

    std::vector<std::string> heard;
    SceneLoadRequest lastRequest;
};

TEST_F(MainMenuTest, EachBuildShowsItsOwnButtons) {
    const std::pair<const char*, std::vector<std::string>> builds[] = {
        {"FullGame", {"New game", "Load game", "Extras", "Settings"}},
        {"DemoGame", {"New game", "Load game", "Settings"}},
        {"ExhibitionGame", {"Start game", "Challenge", "Settings"}}};
    for (const auto& [build, signs] : builds) {
        Restart();
        ShowTitle(build);
        EXPECT_EQ(Signs(), signs);
        // No save has been written, so the load button is there but cannot be pressed.
        EXPECT_THAT(Signs(true), Not(Contains("Load game")));
        EXPECT_EQ(Find("ExitButton").IsActive(), !StartGameConfigurationSO::IsExpoBuild());
    }
}

TEST_F(MainMenuTest, ANewGameFollowsThePrologueInTheDefaultMode) {
    ShowTitle("ExhibitionGame", "ShoreScene");
    Click("NewGameButton");
    // One click locks all the signs, so a second start cannot follow while the cutscene is being
    // loaded.
    EXPECT_THAT(Signs(true), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("LoadCutscene"));
    // Stands in for the end of the cutscene. Until this callback runs, no mode is started and no
    // location is asked for.
    lastRequest.callback();
    EXPECT_THAT(heard, ElementsAre("LoadCutscene", "StartDefaultMode", "NewGame", "LoadLocation"));
}

TEST_F(MainMenuTest, TheChallengeStartsOnceAndAsksForNoNewGame) {
    ShowTitle("ExhibitionGame");
    // The first click starts the challenge. The repeated click and the one on the other button
    // must add nothing to heard.
    for (const char* button : {"ChallengeButton", "ChallengeButton", "NewGameButton"}) Click(button);
    EXPECT_THAT(heard, ElementsAre("StartChallengeMode", "LoadLocation"));
}

TEST_F(MainMenuTest, TheExtrasBlinkUntilTheyHaveOnceBeenClicked) {
    ShowTitle();
    EXPECT_TRUE(Find<BlinkUIBehaviour>("ExtrasButton").OnBlink());
    Click("ExtrasButton");
    EXPECT_FALSE(Find<BlinkUIBehaviour>("ExtrasButton").OnBlink());
    // The click has to be remembered across a restart, not just by the object that was clicked.
    Restart();
    ShowTitle();
    EXPECT_FALSE(Find<BlinkUIBehaviour>("ExtrasButton").OnBlink());
}

TEST_F(MainMenuTest, TheQuitPromptQuitsOnlyOnYes) {
    ShowTitle();
    // No is answered first, so that the quitting seen afterwards can only come from Yes.
    for (const std::string answer : {"No", "Yes"}) {
        Engine::AllScenes().FindComponent<MainMenuManager>()->OpenPromptQuitGame();
        RunSeconds(0.8f);
        Answer("QuitPrompt", answer);
        EXPECT_EQ(Engine::App().IsQuitting(), answer == "Yes");
    }
}

TEST_F(MainMenuTest, SavesAreListedNewestFirstAndCanBeDeletedAndLoaded) {
    // The slots are 0, 3 and 9 and the days 2, 3 and 1, so neither slot order nor file order could
    // pass for newest first.
    PutOnDisk(0, 2);
    PutOnDisk(3, 3, 1);
    PutOnDisk(9, 1);
    ShowTitle();
    Click("LoadGameButton");
    // Cards are numbered by their place, not by slot: slot 3 comes first as card 1. The money of
    // 99.9 is shown as 99, and one empty card follows the saves.
    EXPECT_THAT(Cards(), ElementsAre("1|Day 3|Rb 99|Evening|03/05/2020|08:30|",
                                     "2|Day 2|Rb 99|Morning|02/05/2020|08:30|", StartsWith("3|Day 1|"), "4||-|Empty|"));

    // The top card is day 3, which lives in slot 3, so that is the file that must go. The other
    // cards then move up and are numbered afresh.
    Click(*Card(0).FindChild("Card/DeleteSave"));
    EXPECT_THAT(Find<Text>("LoadPrompt/Frame/Sheet/Content/Body").GetText(), HasSubstr("day 3?"));
    Answer("LoadPrompt", "Yes");
    EXPECT_THAT(Cards(), ElementsAre(StartsWith("1|Day 2|"), StartsWith("2|Day 1|"), "3||-|Empty|"));
    EXPECT_FALSE(std::filesystem::exists(FileOf(3)));

    // The second card is now day 1, from slot 9, so loading by card number instead of by slot
    // would fail here.
    Click(Card(1));
    Answer("LoadPrompt", "Yes");
    EXPECT_EQ(dynamic_cast<PlayerData&>(*Playthrough().ToSaveData()).day, 1);
    EXPECT_TRUE(StartGameSettings::Current().isLoadGame);
    EXPECT_EQ(lastRequest.asyncTask.Result(), 1);
    EXPECT_THAT(Signs(true), IsEmpty());
}

TEST_F(MainMenuTest, ASaveThatHasVanishedStartsNothing) {
    PutOnDisk(0, 2);
    ShowTitle();
    Click("LoadGameButton");
    // The file goes after its card has been drawn, so the card can still be clicked and the prompt
    // answered.
    std::filesystem::remove(FileOf(0));
    Click(Card(0));
    Answer("LoadPrompt", "Yes");
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    // The list is drawn again after the failure, and the missing save gives way to the empty card.
    EXPECT_THAT(Cards(), ElementsAre("1||-|Empty|"));
    EXPECT_THAT(heard, Not(Contains("LoadLocation")));
    // Both flags must be down again, or a later new game would be taken for a loaded one.
    EXPECT_FALSE(StartGameSettings::Current().isLoadGame || StartGameSettings::Current().isLoadingSaveData);
}

TEST_F(MainMenuTest, AHolderShowsItsLatestSaveAndSortsTheOthers) {
    LoadScene(R"(
        - name: Holder
          Button: {}
          ToggleButton: {}
          LoadCardHolder: {deleteButton: ., previousSaveToggleButton: ., saveSlotText: Slot, saveDateText: Date, saveTimeText: Time}
          children: [{name: Slot, Text: {}}, {name: Date, Text: {}}, {name: Time, Text: {}}])");
    // The slot is the day as text, so the order of the holder's list can be read from the slots.
    const auto savedOn = [](int day) {
        const auto record = std::make_shared<PlayerData>();
        record->saveDate = fmt::format("0{}/05/2020 08:30:00", day);
        return SaveSlotData{"", std::to_string(day), record};
    };
    auto& holder = Find<LoadCardHolder>("Holder");
    const SaveSlotData latest = savedOn(3);
    // The index counts from 0 and the label from 1, so 1 is shown as "2.". The blank entry between
    // the two saves is dropped, and the rest are sorted newest first.
    holder.SetEntry(latest, {savedOn(1), {}, savedOn(2)}, 1);
    EXPECT_EQ(Find<Text>("Slot").GetText() + Find<Text>("Date").GetText(), "2.03/05/2020");
    EXPECT_THAT(holder.OtherSaveDataList(),
                ElementsAre(Field(&SaveSlotData::slot, "2"), Field(&SaveSlotData::slot, "1")));
    EXPECT_FALSE(holder.IsCurrentIsLatest());
    // Until an entry has been clicked, the holder does not count the latest save as the current
    // one.
    holder.OnClickLoadEntry(latest);
    EXPECT_TRUE(holder.IsCurrentIsLatest());

    holder.SetEntry({}, {}, 0);
    EXPECT_EQ(Find<Text>("Date").GetText() + Find<Text>("Time").GetText(), "Empty");
}

TEST_F(MainMenuTest, TheLogoStepsThroughItsLooksAndGoesBackInSilence) {
    ShowTitle();
    int sounds = 0;
    Asset<SFXPlayerEventChannelSO>("SfxPlayerChannel").RegisterListener([&sounds] { ++sounds; });
    std::string spelt;
    for (int click = 0; click < 9; ++click) {
        // The letter is read before the click that stamps it, so nine clicks spell the nine
        // characters.
        spelt += Find<Text>("NextLetter").GetText();
        Click("Logo");
    }
    EXPECT_EQ(spelt, "BRENNOCK!");
    EXPECT_EQ(Find("Stamped").GetTransform().Size().x, 110);

    // Left alone for this long, the logo fades and gives up its stamped letters. The count of 9
    // sounds shows that going back plays none.
    RunSeconds(9.4f);
    EXPECT_LT(Find<Engine::CanvasGroup>("Logo").Alpha(), 1);
    EXPECT_EQ(Find("Stamped").GetTransform().Size().x, 0);
    EXPECT_EQ(sounds, 9);
}

TEST_F(MainMenuTest, ALogoWithoutLooksIgnoresClicksUntilSomeAreGenerated) {
    LoadScene(R"(
        - name: Logo
          Button: {}
          CanvasGroup: {}
          MainMenuLogo: {button: ., canvasGroup: ., sfxChannel: SfxPlayerChannel})");
    // There are no looks yet, so this click must pass without an error.
    Click("Logo");
    auto& logo = Find<MainMenuLogo>("Logo");
    logo.GenerateSettings("añ o");
    std::string looks;
    for (const auto& look : logo.MiniGameSettings()) looks += look.currentText + ">" + look.nextText + ",";
    // The text is stepped through by character, not by byte, so ñ stays whole. A space never waits
    // as the next letter but joins the current text, and the last look has no next letter.
    EXPECT_EQ(looks, "a>ñ,añ >o,añ o>,");
}

}  // namespace
}  // namespace Testing

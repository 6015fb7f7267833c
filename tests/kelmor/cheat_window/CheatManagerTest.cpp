/*
 * Exercises the cheat windows, the key chords that open them and the choice of a starting day. The
 * money and item windows change the running playthrough, so they need a game to have been started
 * and otherwise only warn. The day picker writes to StartGameSettings, which outlives the picker
 * and is cleared when the gameplay scene is unloaded. Chords work only after the configuration for
 * cheats has been chosen, which is done before the game starts.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/cheat_window/AddItemWindow.h"
#include "kelmor/cheat_window/AddMoneyWindow.h"
#include "kelmor/cheat_window/CheatManager.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/save_system/database/GenericDatabaseSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "support/BoothTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

using Engine::Key;
using testing::ElementsAre;
using testing::HasSubstr;

class CheatManagerTest : public Testing::BoothTest {
protected:
    /// Each says whether its window is still open afterwards.
    static bool AddMoney(const std::string& typed) {
        auto& window = Find<AddMoneyWindow>("MoneyCheat");
        window.OpenWindow();
        // Set after opening and before adding, as AddPlayerMoney reads the amount from this field.
        Find<Engine::InputField>("MoneyAmount").SetText(typed);
        window.AddPlayerMoney();
        return window.IsOpened();
    }

    static bool AddItem(const std::string& typed) {
        auto& window = Find<AddItemWindow>("ItemCheat");
        window.OpenWindow();
        Find<Engine::InputField>("ItemAmount").SetText(typed);
        window.AddPlayerItem();
        return window.IsOpened();
    }
};

TEST_F(CheatManagerTest, OnlyWholeAmountsAreAdded) {
    StartNewGame();
    const float money = Playthrough().Money();
    // Too large for a 32-bit integer: nothing is added, but the window closes, whereas letters
    // leave the item window open for another try.
    EXPECT_FALSE(AddMoney("99999999999"));
    EXPECT_TRUE(AddItem("abc"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No money added"), HasSubstr("No items added")));

    // A minus sign is allowed for money and takes the amount away.
    EXPECT_FALSE(AddMoney("-15"));
    EXPECT_FALSE(AddItem("3"));
    EXPECT_EQ(Playthrough().Money(), money - 15);
    // No item was picked, so the first in the database is the one added.
    EXPECT_EQ(Playthrough().GetItemAmount(*Orvex::DatabaseRegistrySO::GetAssetList<ItemSO>().front()), 3);
}

TEST_F(CheatManagerTest, WithNoItemsToChooseTheItemWindowWarnsAndCloses) {
    AddAssets("GenericDatabaseSO: {NoItems: []}");
    StartNewGame();
    // Puts an empty list in place of the items, which leaves the window nothing to offer.
    Orvex::DatabaseRegistrySO::Instance()->SetRuntimeDatabase(typeid(ItemSO),
                                                              Asset<Orvex::GenericDatabaseSO>("NoItems"));
    EXPECT_FALSE(AddItem("3"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No items added")));
}

TEST_F(CheatManagerTest, OutsideAGameTheWindowsWarnAndClose) {
    // Loads the cheats alone, with no playthrough behind them.
    LoadScene("- {template: managers/cheats}");
    EXPECT_FALSE(AddMoney("5"));
    EXPECT_FALSE(AddItem("5"));
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

TEST_F(CheatManagerTest, TheKeysDoNothingInAnOrdinaryBuild) {
    LoadScene("- {template: managers/cheats}");
    // The keys of both chords are held down together, without the configuration that allows
    // cheats.
    for (const Key key : {Key::LeftCtrl, Key::LeftShift, Key::G, Key::L}) {
        Testing::Player::Send(Engine::KeyChanged{key, true});
    }
    EXPECT_FALSE(Find<BaseWindow>("TitleCheats").IsOpened());
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(CheatManagerTest, InTheBoothTheChordOpensTheBoothsWindowAndSwitchesTheSpeed) {
    // Has to come before StartNewGame, so that the booth is loaded with cheats allowed.
    Engine::Assets().ChooseGlobal(Asset<Orvex::StartGameConfigurationSO>("CheatGame"));
    StartNewGame();
    auto& booth = Find<BaseWindow>("BoothCheats");
    // The keys, pressed together in one frame while left Ctrl and Shift are held.
    const auto chord = [this](std::initializer_list<Key> keys) {
        auto& input = Engine::Service<Engine::Input>();
        // The held keys go in first, so they are already down when the others are handled in the
        // same frame.
        for (const Key held : {Key::LeftCtrl, Key::LeftShift}) input.Push(Engine::KeyChanged{held, true});
        for (const Key key : keys) input.Push(Engine::KeyChanged{key, true});
        RunFrames();
        for (const Key key : keys) input.Push(Engine::KeyChanged{key, false});
        for (const Key held : {Key::LeftCtrl, Key::LeftShift}) input.Push(Engine::KeyChanged{held, false});
        // Gives the window time to finish opening or closing before it is checked or the next
        // chord comes.
        RunSeconds(1);
    };

    chord({Key::G});
    EXPECT_TRUE(booth.IsOpened());
    EXPECT_FALSE(Find<BaseWindow>("TitleCheats").IsOpened());
    chord({Key::G});
    EXPECT_FALSE(booth.IsOpened());

    chord({Key::L});
    EXPECT_EQ(Engine::Time::Scale(), 5);
    chord({Key::L});
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // From any speed other than 1 the chord goes back to 1, so a scale of 0 does not jump to 5.
    Engine::Time::SetScale(0);
    chord({Key::L});
    EXPECT_EQ(Engine::Time::Scale(), 1) << "a paused game";

    // Pressed in one frame, only G takes effect: the window opens and the speed stays at 1.
    chord({Key::G, Key::L});
    EXPECT_TRUE(booth.IsOpened());
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(CheatManagerTest, ThePickedDayAndPrologueGoToTheNewGameAndThePickerForgetsThemOnClosing) {
    LoadScene("[{template: managers/databases}, {template: managers/cheats}]");
    // Starts from the opposite value, so that the check below shows the picker has cleared it.
    StartGameSettings::Current() = {.isLoadGame = true};
    // Stays empty until the callback runs, which tells a callback that never came from one that
    // passed false.
    std::optional<bool> showProlog;
    CheatManager::Instance()->OpenDayPickerWindow([&showProlog](bool show) { showProlog = show; });
    RunSeconds(1);

    auto& days = Find<Engine::Dropdown>("DayChoice");
    auto& prologue = Find<Engine::Toggle>("ShowPrologue");
    ASSERT_EQ(days.Options().size(), Orvex::DatabaseRegistrySO::GetAssetList<DaySO>().size());
    EXPECT_EQ(days.Options().at(2), "Day 3");
    // The value is an index from 0 while days count from 1, so 2 picks "Day 3" and startOnDay
    // becomes 3.
    days.SetValue(2);
    prologue.SetOn(true);
    Find<Engine::Button>("StartOnDay").Click();
    RunSeconds(1);

    EXPECT_EQ(showProlog, true);
    const StartGameSettings& settings = StartGameSettings::Current();
    EXPECT_FALSE(settings.isLoadGame);
    EXPECT_TRUE(settings.customStartDay);
    EXPECT_EQ(settings.startOnDay, 3);
    EXPECT_FALSE(Find<BaseWindow>("DayPicker").IsOpened());
    // The picker is back at its first day and without the prologue, though the settings keep what
    // was chosen.
    EXPECT_EQ(days.Value(), 0);
    EXPECT_FALSE(prologue.IsOn());
}

TEST_F(CheatManagerTest, AChosenDayLastsUntilTheBoothIsLeft) {
    LoadScene("- {template: managers/cheats}");
    // Raises the channel by hand, as if the named scene had just been unloaded; no scene is really
    // left.
    const auto leave = [](std::string_view scene) {
        Asset<Orvex::SceneDataEventChannelSO>("SceneUnloadedChannel").RaiseEvent(&Asset<Orvex::GameSceneDataSO>(scene));
    };
    CheatManager::Instance()->ToggleCheatDay();
    StartGameSettings::Current() = {.customStartDay = true, .startOnDay = 3};

    // Leaving the title is part of starting the game, so the chosen day has to survive it although
    // the day cheat itself is off.
    leave("TitleScene");
    EXPECT_FALSE(CheatManager::Instance()->IsDayCheatEnabled());
    EXPECT_TRUE(StartGameSettings::Current().customStartDay);
    leave("GameplayScene");
    EXPECT_FALSE(StartGameSettings::Current().customStartDay);
}

}  // namespace
}  // namespace Kelmor

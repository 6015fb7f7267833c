/*
 * Checks the messages that pop up in a household: their wording, their stacking and how long they
 * stay. Inventory changes, money, offences and plain text reach the Notifications object through
 * their own channels, and Messages reads back the lines shown there. The later tests move time
 * along with RunSeconds, because the messages leave by game time.
 */
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/notification/NotificationWindow.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "support/HouseholdTest.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationTest : public Testing::HouseholdTest {
protected:
    static std::vector<std::string> Messages() { return LinesUnder("Notifications"); }
    static void Say(const char* text) { Asset<Orvex::StringEventChannelSO>("NotificationChannel").RaiseEvent(text); }
};

TEST_F(NotificationTest, EachChannelHasItsWordingWhichFollowsTheLanguage) {
    // The assets must be added before the household starts. Quiet differs from Loud in not asking
    // for a notification.
    AddAssets("OffenseSO: {Quiet: {}, Loud: {showNotification: true, notificationTextHelper: Summary/Penalty}}");
    StartHousehold(1, 0);
    ItemSO &tin = Asset<ItemSO>("FoodTin"), &eel = Asset<ItemSO>("SmokedEel");
    Playthrough().AddToInventory(tin, 1, false);
    // The first tin came in without a message, so this message gives the 2 now held, not the 1
    // just added.
    Playthrough().AddToInventory(tin, 1, true);
    // Adding none gives no message, but the removal after it gives one, with the 3 handed over.
    Playthrough().AddToInventory(eel, 0, true);
    Playthrough().RemoveFromInventory(eel, 3, true);
    Asset<Orvex::IntEventChannelSO>("TakeCatMoneyChannel").RaiseEvent(15);
    Raise("EmptyTrunkChannel");
    for (OffenseSO* offense :
         {&Asset<OffenseSO>("Quiet"), &Asset<OffenseSO>("Loud"), static_cast<OffenseSO*>(nullptr)}) {
        Asset<OffenseEventChannelSO>("OnAddOffenseChannel").RaiseEvent(offense);
    }
    EXPECT_THAT(Messages(), ElementsAre("Received: Tin of soup " + tin.GetIconSpriteText(1.25f) + " x2",
                                        "Handed over: Smoked eel " + eel.GetIconSpriteText(1.25f) + " x3",
                                        "Received: Rb 15", "Nothing found.", "Fines"));

    auto& localization = Engine::Service<Engine::Localization>();
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    // The message was already on show, so its text has to be made again when the language changes.
    EXPECT_EQ(Messages().at(2), "Recibido: Rb 15");
}

TEST_F(NotificationTest, MessagesStackAndLeaveOnlyWhileTheGameRuns) {
    StartHousehold(1, 0);
    for (const char* text : {"one", "two", "three"}) {
        Say(text);
        RunSeconds(0.5f);
    }
    std::vector<float> drops;
    const float top = Find("Notifications/SpawnPoint").GetTransform().AnchoredPosition().y;
    for (const auto* window : Find("Notifications").GetComponentsInChildren<NotificationWindow>()) {
        drops.push_back(top - window->GetTransform().AnchoredPosition().y);
    }
    // Children run from oldest to newest. Each new message pushes the earlier ones down by 140, so
    // the first of three is at 280.
    EXPECT_THAT(drops, ElementsAre(280, 140, 0));

    Engine::Time::SetScale(0);
    // With the time scale at 0 the messages must stay, however long the pause.
    RunSeconds(5);
    EXPECT_EQ(Messages().size(), 3u);
    Engine::Time::SetScale(1);
    RunSeconds(5);
    // The one child left is SpawnPoint, which is no message.
    EXPECT_EQ(Find("Notifications").ChildCount(), 1);
}

TEST_F(NotificationTest, AMessageWithoutATransitionLeavesToo) {
    // Replaces the household's own template, so it must be written before the household starts.
    AddFile(
        "templates/household/notification.yaml",
        "{name: Bare, NotificationWindow: {canvas: Text, notificationText: Text}, children: [{name: Text, Text: {}}]}");
    StartHousehold(1, 0);
    Say("brief");
    RunSeconds(1.9f);
    EXPECT_THAT(Messages(), ElementsAre("brief"));
    // At 1.9 seconds the message is still there and at 2.1 it is gone, so it stays for about two
    // seconds.
    RunSeconds(0.2f);
    EXPECT_THAT(Messages(), IsEmpty());
}

}  // namespace
}  // namespace Kelmor

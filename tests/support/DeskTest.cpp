/*
 * Puts the cash desk in a small scene, hands it payments made up by the test, and works it with
 * simulated clicks. The constructor adds the configuration, `LoadDesk` fills the player data,
 * loads the scene and connects the listeners, and `NextCar` gives the window a visit, after which
 * the desk can be opened. The fixture keeps the current visit, so the offence listener and `Books`
 * both refer to the latest car.
 */
#include "support/DeskTest.h"

#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"

namespace Testing {

using namespace Kelmor;

DeskTest::DeskTest() : activity(std::make_shared<ActivitySO>()) {
    // Added in the constructor because assets must be in place before the first one is used. The
    // profile `Undo` merges in everything under the anchor `plain` and changes one setting.
    AddAssets(R"(
GameConfigurationSO:
  GameConfiguration:
    defaultConfiguration: &plain
      availableCashList: [Coin1]
      availableCityList: [BrennockCity]
      defaultCashDistribution: {cashPool: FivesPool}
      defaultDailyConsumptionSO: HouseholdCosts
      defaultOverweightOffense: {offenseSO: WeightOffense}
    overrideConfigurationSettings:
      - {configurationName: Undo, gameConfiguration: {<<: *plain, disableDriverCorruptionOnReject: true}}
CashWeightedPoolSO: {FivesPool: [[1, Note5]]}
)");
}

void DeskTest::LoadDesk() {
    // Set before the scene loads, so that the desk's components can already find these values in
    // their first hooks.
    PlayerData& player = Asset<PlayerDataSO>("PlayerData").GetPlayerData();
    player.money = 12.9f;
    player.hasUnlockDonationCorruption = true;
    player.unlockedGuides = {&Asset<GuideSO>("CounterfeitGuide")};
    LoadScene(R"(
- {template: booth/variables}
- {name: Camera, Camera: {}}
- {name: Driver, ComponentReferenceHelper: {componentReference: DriverRef}}
- {template: booth/cash-desk}
)");
    RunFrames();

    Asset<Orvex::StringEventChannelSO>("DeskFeedbackChannel")
        .RegisterListener(Engine::Callback<const std::string&>(&Note));
    // The offence goes onto the visit before it is announced, so listeners of
    // `OnAddOffenseChannel` find it there. The lambda reads `visit` through `this`, since
    // `NextCar` replaces it for each car. A car must therefore have been set before this channel
    // is raised.
    Asset<OffenseEventChannelSO>("AddOffenseChannel")
        .RegisterListener(OffenseEventChannelSO::Listener([this](OffenseSO* found) {
            Note("found");
            visit->AddFoundOffense(found);
            Asset<OffenseEventChannelSO>("OnAddOffenseChannel").RaiseEvent(found);
        }));
}

void DeskTest::NextCar(const Values& genuine, const Values& counterfeit) {
    const auto toCash = [](const Values& values) {
        CashList cashList;
        // The value picks the asset by name: 2 gives `Coin2`, while 5 and above give notes, such
        // as `Note5`.
        for (int value : values)
            cashList.emplace_back(&Asset<CashSO>((value < 5 ? "Coin" : "Note") + std::to_string(value)));
        return cashList;
    };
    visit = std::make_shared<PaymentData>();
    visit->carSO = &Asset<CarSO>("RedRunabout");
    visit->initialCashList = toCash(genuine);
    visit->initialCounterfeitCashList = toCash(counterfeit);
    // Counterfeit cash counts towards the driver's money just as genuine cash does.
    visit->initialDriverMoney = TotalValue(visit->initialCashList) + TotalValue(visit->initialCounterfeitCashList);
    visit->extraMoney = PaymentData::UNLIMITED_MONEY;
    visit->cashDistribution = std::make_shared<CashDistribution>(CashDistribution().Clone());
    // One offence covers however many counterfeits there are. Without any, the list stays as
    // `PaymentData` made it.
    if (!counterfeit.empty()) {
        visit->offenseList = {std::make_shared<MoneyOffenseData>()};
        visit->offenseList[0]->SetOffenseSO(&Asset<OffenseSO>("CounterfeitOffense"));
    }
    Window().SetPayment(*activity, visit, Noting("detained"));
}

void DeskTest::ToggleDesk() {
    Window().ToggleOpenWindow(Noting("accepted"), Noting("denied"));
}

void DeskTest::OpenDesk() {
    ToggleDesk();
    RunSeconds(1.5f);
}

// The payment is set before the desk opens, and the key is clicked only after the wait in
// `OpenDesk`.
void DeskTest::Serve(const Values& genuine, const Values& counterfeit) {
    NextCar(genuine, counterfeit);
    OpenDesk();
    Click("CarKey");
}

bool DeskTest::IsUnlocked(std::string_view button) {
    return Find<Engine::Button>(button).CanInteract();
}

std::string DeskTest::TextOf(std::string_view path) {
    return Find<Engine::Text>(path).GetText();
}

void DeskTest::Raise(std::string_view channel) {
    Asset<Orvex::BaseEventChannelSO>(channel).RaiseEvent();
}

void DeskTest::Raise(std::string_view channel, bool value) {
    Asset<Orvex::BoolEventChannelSO>(channel).RaiseEvent(value);
}

// The lamp is picked up by a click, then the pointer carries it to the note and rests there for 42
// frames.
void DeskTest::Examine(std::string_view note) {
    Click("LampKey");
    Player::MoveTo(Find(note));
    RunSeconds(0.7f);
}

CashWindow& DeskTest::Window() {
    return Find<CashWindow>("CashWindow");
}

DeskTest::Values DeskTest::Books() const {
    // The casts drop any fraction towards zero, so 12.9 would read as 12 and -0.5 as 0.
    return {static_cast<int>(visit->walletDriverInOutMoney), static_cast<int>(visit->walletCashierInOutMoney),
            static_cast<int>(visit->cashierDriverInOutMoney)};
}

}  // namespace Testing

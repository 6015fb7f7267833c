#include "playtest/bot/CarefulClerk.h"

#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/summary/ShopEntry.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUIHolder.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "playtest/bot/Inspector.h"

namespace Playtest {

using namespace Engine;
using namespace Kelmor;
using Resolution = BossNoteRuleSO::Resolution;

namespace {

// A player does not know what is wrong with a car, and has more to check with every chapter of the guide.
constexpr float LOOKING_SECONDS = 2;
constexpr float LOOKING_SECONDS_PER_CHAPTER = 0.6f;

constexpr std::string_view NECESSITIES[] = {"Groceries", "CoalSack", "BirthdayCake"};
constexpr float NEST_EGG = 150;  // Rb that it spends on nothing else.

/// The first of these outcomes that breaks the fewest of today's rules.
Resolution Judge(const DaySO& day, const PaymentData& visit, std::initializer_list<Resolution> outcomes) {
    if (!day.bossNoteSO) return *outcomes.begin();
    const auto rules = day.bossNoteSO->GetMatchRules(visit);
    return std::ranges::min(outcomes, {}, [&rules](Resolution outcome) {
        return std::ranges::count_if(rules, [&](const auto& rule) { return !rule->IsSameResolution(outcome, rules); });
    });
}

bool IsWorthBuying(const ShopItemSO& item, const PlayerDataSO& player) {
    if (player.GetItemAmount(&item) > 0) return false;
    return std::ranges::count(NECESSITIES, item.Name()) > 0 ||
           player.GetPlayerData().GetSavingMoney() - static_cast<float>(item.price) >= NEST_EGG;
}

// The totals only take in a day's flyers at its summary, so today's are counted apart.
int HandedOut(const PlayerDataManager& player, PamphletType type) {
    const bool authority = type == PamphletType::Gov;
    const std::string today = authority ? "GovernmentFlyerDailyVar" : "DemonstrantFlyerDailyVar";
    const auto variables = Assets().All<Orvex::IntVariableSO>();
    const auto daily =
        std::ranges::find_if(variables, [&today](const Orvex::IntVariableSO* v) { return v->Name() == today; });
    return (authority ? player.GovernmentFlyer() : player.DemonstrantFlyer()) +
           (daily == variables.end() ? 0 : (*daily)->GetIntValue());
}

}  // namespace

bool CarefulClerk::ServeCar() {
    if (LookOver() || Inspector(controls, Visit()).Inspect()) return true;

    using enum Resolution;
    const DaySO& today = *Game().GetCurrentDay();
    Resolution outcome = Judge(today, Visit(), {Accept, Reject, Detain});
    if (outcome == Accept) {
        if (ChargeTrueClass()) return true;
        const bool canAsk = Desk().IsFoundCounterfeitMoney() || Visit().AnyExtraMoney();
        if (canAsk && controls.Press("CorrectionKey")) return true;
        if (Desk().NotEnoughMoney()) outcome = Judge(today, Visit(), {Reject, Accept});
    }
    if (outcome == Reject) return controls.Press("DenyKey");
    return outcome == Accept ? LetPay() : CallConstable();
}

bool CarefulClerk::Shop() {
    return std::ranges::any_of(controls.All("Goods"), [this](Object* card) {
        const ShopEntry* entry = card->GetComponent<ShopEntry>();
        return entry && !card->GetComponent<Toggle>()->IsOn() &&
               IsWorthBuying(*entry->GetItemSO(), *Game().playerDataManager->playerDataSO) && controls.Press(*card);
    });
}

bool CarefulClerk::LookOver() {
    if (std::exchange(lookedOver, Game().GetCurrentPaymentData()) == Game().GetCurrentPaymentData()) return false;
    const auto chapters = static_cast<float>(Game().playerDataManager->UnlockedGuides().size());
    controls.Wait(LOOKING_SECONDS + LOOKING_SECONDS_PER_CHAPTER * chapters);
    return true;
}

bool CarefulClerk::LetPay() {
    // Somebody has put the driver's own money among the change, and only a refusal gives it all back.
    if (Desk().GetOutcomeCash() != Desk().GetOutcomeWithoutDriverCash()) return controls.Press("DenyKey");
    return CountOut(ChangeDue()) || OfferFlyer() || controls.Press("PrintKey");
}

// It takes no side: of the flyers that the driver would accept, he gets the kind that fewer have had.
bool CarefulClerk::OfferFlyer() {
    if (Desk().GetOutcomePamphlet()) return false;
    std::vector<PamphletUIHolder*> stacks = Desk().GetObject().GetComponentsInChildren<PamphletUIHolder>();
    std::ranges::stable_sort(stacks, {}, [&player = *Game().playerDataManager](const PamphletUIHolder* stack) {
        return HandedOut(player, stack->GetPamphletType());
    });
    return std::ranges::any_of(stacks, [this](const PamphletUIHolder* stack) {
        return PamphletSO::IsSamePamphletType(stack->GetPamphletType(), Visit().canReceivePamphlet) &&
               controls.Drag(stack->GetObject(), *controls.All("ChangeTray").at(0));
    });
}

// The option beside the driver brings up the handset, as the memo's button does; the call is made on it either way.
bool CarefulClerk::CallConstable() {
    if (!controls.Press("DetainOption")) {
        if (!controls.Press("PinnedMemo")) return false;
        if (!controls.CanPress("DetainButton")) controls.Press("HandsetButton");
    }
    if (controls.Await("DetainButton"))
        controls.HoldUntil("DetainButton", [this] { return !controls.IsUnlocked("DenyKey"); });
    return true;
}

}  // namespace Playtest

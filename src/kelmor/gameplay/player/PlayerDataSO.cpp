/*
 * Changes the playthrough record and tells the rest of the game about it. A setter writes the
 * record first and then raises its channel or updates its variable, so listeners that read back
 * find the new value. Inventory calls pass through the registered PlayerDataManager, and without
 * one they do nothing or answer 0. The save hooks check, replace and date the record; after a
 * replacement, PlayerDataManager::Reinitialize has to run, since the inventory manager still holds
 * the old item list.
 */
#include "kelmor/gameplay/player/PlayerDataSO.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/reflect/Type.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/objective/data/CompoundObjectiveData.h"
#include "kelmor/objective/data/MoneyObjectiveData.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/Utils.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {
namespace {

/// Far beyond any story, and well within what the calendar holds and a load can replay.
constexpr int LAST_CREDIBLE_DAY = 10'000;

// Takes the first match in list order, so further matching flyers that day earn nothing. The
// pointer belongs to the day's list, and null means there is no match.
const PamphletSO* FindDemonstrantPamphlet(const DaySO& day) {
    for (const auto& pamphlet : day.pamphletSOList) {
        if (pamphlet->IsSameType(PamphletType::Demo) && pamphlet->CanSpawn()) return pamphlet.Get();
    }
    return nullptr;
}

}  // namespace

ENGINE_REGISTER(PlayerDataSO);

void PlayerDataSO::Describe(Engine::Type<PlayerDataSO>& type) {
    using Self = PlayerDataSO;
    type.Base<SaveContainerSO>()
        .Field("moneyChangedChannel", &Self::moneyChangedChannel)
        .Field("dayChangedChannel", &Self::dayChangedChannel)
        .Field("onUnlockNewGuideChannel", &Self::onUnlockNewGuideChannel)
        .Required("isEndStoryVariable", &Self::isEndStoryVariable)
        .Field("hasRetryVariable", &Self::hasRetryVariable)
        .Field("moneyVariable", &Self::moneyVariable)
        .Required("governmentFlyerVariable", &Self::governmentFlyerVariable)
        .Required("demonstrantFlyerVariable", &Self::demonstrantFlyerVariable)
        .Field("foodItems", &Self::foodItems)
        .Field("plateNumberGuideSO", &Self::plateNumberGuideSO)
        .Action("AddMoney", &Self::AddMoney)
        .Action("GainDemonstrantPamphletReward", &Self::GainDemonstrantPamphletReward)
        .Action("UnlockDiary", [](Self& self, DiarySO* diary) { self.UnlockDiary(diary); })
        .Action("UnlockGuide", [](Self& self, GuideSO* guide) { self.UnlockGuide(guide, /*updateGuideWindow=*/true); });
}

void PlayerDataSO::SetMoney(float money) {
    playerData->money = money;
    // The channel carries the exact amount, while the variable holds whole money: 12.9 arrives
    // there as 12.
    if (moneyChangedChannel) moneyChangedChannel->RaiseEvent(money);
    // Reads the money again instead of using the parameter, so if a listener changed it during the
    // event, the variable gets the latest amount.
    if (moneyVariable) moneyVariable->SetValue(Engine::TruncateToInt(Money()));
}

void PlayerDataSO::SetDay(int day) {
    playerData->day = day;
    // The story has ended once the day exceeds the number of day assets: with 30 of them, day 30
    // gives false and day 31 true. It is set before the event, so day listeners can rely on it.
    isEndStoryVariable->SetRuntimeValue(std::ssize(Orvex::DatabaseRegistrySO::GetAssetList<DaySO>()) < day);
    if (dayChangedChannel) dayChangedChannel->RaiseEvent(Day());
}

void PlayerDataSO::SetGovernmentFlyer(int count) {
    playerData->governmentFlyer = count;
    governmentFlyerVariable->SetValue(count);
}

void PlayerDataSO::SetDemonstrantFlyer(int count) {
    playerData->demonstrantFlyer = count;
    demonstrantFlyerVariable->SetValue(count);
}

void PlayerDataSO::GainDemonstrantPamphletReward() {
    // The game manager is asked only while a player data manager is registered, so outside a
    // running game this pays nothing.
    const DaySO* today = playerDataManager ? GameManager::Instance().GetCurrentDay() : nullptr;
    const PamphletSO* pamphlet = today ? FindDemonstrantPamphlet(*today) : nullptr;
    if (!pamphlet) return;

    const PamphletRewardSettings reward = pamphlet->GetRewardSettings();
    // Goes through AddMoney and AddToInventory so that the money is announced and the items can
    // complete the set of upgrades. Nothing here remembers the payment, and a second call pays
    // again.
    AddMoney(reward.moneyReward);
    for (const auto& [item, amount] : reward.items) AddToInventory(item.Get(), amount);
}

std::vector<const Orvex::VariableSO*> PlayerDataSO::GetMirrorVariables() const {
    // The money variable is optional, so the first entry can be null and callers must allow for
    // it.
    return {moneyVariable.Get(), isEndStoryVariable.Get()};
}

void PlayerDataSO::UnlockGuide(const GuideList& guideList) {
    // Passing false holds back the full list until the end. For three guides of which two are new,
    // listeners get two single-guide events and then one with the whole list. That last one is
    // raised even if nothing was new.
    for (const auto& guide : guideList) UnlockGuide(guide.Get(), /*updateGuideWindow=*/false);
    RaiseEventUnlockedGuides();
}

void PlayerDataSO::UnlockGuide(GuideSO* guideSO, bool updateGuideWindow) {
    // Stopping here for a known guide also spares listeners a repeated announcement.
    if (!guideSO || IsGuideUnlocked(guideSO)) return;
    playerData->UnlockGuide(guideSO);
    // Raised after the record is changed, so a listener that asks whether the guide is unlocked
    // gets true. This overload announces one guide, and RaiseEventUnlockedGuides sends the whole
    // list.
    if (onUnlockNewGuideChannel) onUnlockNewGuideChannel->RaiseEvent(guideSO);
    if (updateGuideWindow) RaiseEventUnlockedGuides();
}

void PlayerDataSO::RaiseEventUnlockedGuides() const {
    if (onUnlockNewGuideChannel) onUnlockNewGuideChannel->RaiseEvent(UnlockedGuides());
}

bool PlayerDataSO::HasUnlockAnyOffense() const {
    return std::ranges::any_of(UnlockedGuides(), [](const auto& guide) { return guide->isOffenseRelated; });
}

std::vector<Engine::Ref<DiaryDecorationSO>> PlayerDataSO::GetUsedDecorationList() const {
    return DiaryPages::UsedDecorations(UnlockedDiaryList());
}

void PlayerDataSO::AddToInventory(ItemSO* itemSO, int amount) {
    if (itemSO && playerDataManager) playerDataManager->AddToInventory(*itemSO, amount, /*invokeNotifyEvent=*/false);
}

void PlayerDataSO::RemoveFromInventory(ItemSO* itemSO, int amount) {
    if (itemSO && playerDataManager)
        playerDataManager->RemoveFromInventory(*itemSO, amount, /*invokeNotifyEvent=*/false);
}

int PlayerDataSO::GetItemAmount(const ItemSO* itemSO) const {
    // Null items count as 0, which lets GetFoodItemsAmount add up its list without checks of its
    // own.
    return itemSO && playerDataManager ? playerDataManager->GetItemAmount(*itemSO) : 0;
}

int PlayerDataSO::GetFoodItemsAmount() const {
    int total = 0;
    for (const auto& food : foodItems) total += GetItemAmount(food.Get());
    return total;
}

std::vector<std::shared_ptr<MoneyObjectiveData>> PlayerDataSO::GetDueDateObjectiveList() const {
    std::vector<std::shared_ptr<MoneyObjectiveData>> due;
    for (const auto& objective : ActiveObjectiveList()) {
        // A compound is asked for its own due payments, which are laid flat into the result; a
        // plain payment is tested directly. One due bill, one bill not yet due and a compound with
        // two due payments give three entries, in the order of the active list.
        if (const auto compound = std::dynamic_pointer_cast<CompoundObjectiveData>(objective)) {
            for (const auto& child : compound->GetDueDateObjectiveList()) due.push_back(child);
        } else if (const auto bill = std::dynamic_pointer_cast<MoneyObjectiveData>(objective);
                   bill && bill->IsDueDate()) {
            due.push_back(bill);
        }
    }
    // The entries are shared with the running objectives, so a change made to one of them reaches
    // the record.
    return due;
}

void PlayerDataSO::CheckSaveData(const Engine::Tracked& record) const {
    // The base check runs first. The reference cast below throws std::bad_cast for a record of
    // another type, and nothing in this method touches the current record.
    SaveContainerSO::CheckSaveData(record);
    const auto& loaded = dynamic_cast<const PlayerData&>(record);
    // Rejects infinity as well as NaN. Either would survive all later additions, and neither can
    // be turned into whole money.
    if (!std::isfinite(loaded.money)) throw std::runtime_error("the money is not a number");
    // Both ends are allowed: 0 and 10,000 pass, -1 and 10,001 throw.
    if (loaded.day < 0 || loaded.day > LAST_CREDIBLE_DAY) throw std::runtime_error("the day is out of range");
}

void PlayerDataSO::FromSaveData(Orvex::SaveRecord dataToLoad) {
    // The cast is unchecked, so the record must be a PlayerData and not null. Its references are
    // resolved at once, because guide lookups read the resolved list and not the saved ids.
    playerData = std::static_pointer_cast<PlayerData>(std::move(dataToLoad));
    playerData->LoadSOReferences();
}

const Engine::TypeInfo& PlayerDataSO::GetSaveType() const {
    return Engine::TypeOf<PlayerData>();
}

void PlayerDataSO::UpdateSavingDate() {
    // Overwrites any earlier date, including one that GetSaveTime filled in. ToSaveData hands out
    // this same record, so a holder of it sees the new date too.
    playerData->saveDate = Orvex::Utils::GetTimeNow(PlayerData::SAVE_DATE_FORMAT);
}

}  // namespace Kelmor

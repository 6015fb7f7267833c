/*
 * Takes an objective from Created through Started to Finished. A finish by decay, by progress or
 * by force goes through the private FinishObjective, which acts only on a started one. Only plain
 * values are saved, so a loaded record must first get its asset back through LinkAll and then its
 * manager through Reinitialize, which reads that asset.
 */
#include "kelmor/objective/ObjectiveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/objective/ObjectiveManager.h"
#include "kelmor/objective/ObjectiveUI.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(ObjectiveData);

void ObjectiveData::Describe(Engine::Type<ObjectiveData>& type) {
    type.Field("objectiveId", &ObjectiveData::objectiveId)
        .Field("startDay", &ObjectiveData::startDay)
        .Field("duration", &ObjectiveData::duration)
        .Field("isSuccess", &ObjectiveData::isSuccess)
        .Field("showNotification", &ObjectiveData::showNotification)
        .Field("state", &ObjectiveData::state);
}

ObjectiveData::ObjectiveData(ObjectiveManager& manager, const ObjectiveSO& objectiveSO)
    : showNotification(objectiveSO.showNotification),
      manager(&manager),
      objectiveSO(&objectiveSO),
      objectiveId(objectiveSO.ObjectId()),
      startDay(manager.GetCurrentDay()),
      duration(objectiveSO.duration) {}

void ObjectiveData::StartObjective() {
    if (state == State::Created) state = State::Started;
}

void ObjectiveData::DecayObjective(bool afterSummary) {
    if (state != State::Started || objectiveSO->decayAfterSummary != afterSummary) return;
    // A duration of 2 falls to 1 on the first counted day and to 0 on the second, when the
    // requirement is checked a last time and decides between success and failure.
    if (--duration <= 0) FinishObjective(CheckFinishRequirement());
}

void ObjectiveData::TryToFinishObjective() {
    if (state != State::Started) return;
    if (CheckFinishRequirement()) FinishObjective(true);
    // After a finish the lines are already gone from the list, so this refreshes only an objective
    // that goes on.
    UpdateUI();
}

void ObjectiveData::ForceFinishObjective() {
    if (isSuccess) return InvokeFinishEvent();
    duration = 0;
    // For one that has already failed, the state check in FinishObjective stops this, and the
    // failed event does not run twice.
    FinishObjective(CheckFinishRequirement());
}

void ObjectiveData::FinishObjective(bool succeeded) {
    if (state != State::Started) return;
    const auto self = shared_from_this();  // The manager is about to drop its hold.
    isSuccess = succeeded;
    // The state changes before any callback runs, so a nested call of this method returns at the
    // check above.
    state = State::Finished;
    OnFinishObjective();
    InvokeFinishEvent();
    manager->FinishObjective(self);
    DestoryUI();
}

void ObjectiveData::InvokeFinishEvent() const {
    (isSuccess ? objectiveSO->onSuccessEvent : objectiveSO->onFailedEvent).Invoke();
}

std::string ObjectiveData::GetProgressText() const {
    // A success reports the target as its progress, because finishing may have taken what was
    // counted: it reads 5 of 5, not 0 of 5.
    return objectiveSO->GetProgressText(isSuccess ? GetTargetValue() : GetCurrentValue(), GetTargetValue());
}

void ObjectiveData::AddObjectiveUI(ObjectiveUI& line) {
    if (std::ranges::count(objectiveUIList, &line, &Engine::Ref<ObjectiveUI>::Get) == 0)
        objectiveUIList.push_back(&line);
}

void ObjectiveData::UpdateUI() const {
    for (const auto& line : objectiveUIList) {
        if (line) line->UpdateUI();
    }
}

void ObjectiveData::DestoryUI() {
    // The member is emptied before the loop, so a line that reaches back to this objective while
    // being destroyed cannot disturb the iteration.
    for (const auto& line : std::exchange(objectiveUIList, {})) {
        if (line) line->DestroyUI();
    }
}

void ObjectiveData::LinkAll(ObjectiveDataList& objectives) {
    std::erase(objectives, nullptr);
    for (const auto& objective : objectives) objective->LoadSOReferences();
    std::erase_if(objectives, [](const auto& objective) {
        // The assets must be looked up before this test, since a record whose id was not found has
        // a null asset and fails it.
        if (objective->HasAssetOfItsKind()) return false;
        Orvex::DebugManager::LogWarning(fmt::format(
            "The saved objective '{}' is dropped: the game has none of that id and kind", objective->objectiveId));
        return true;
    });
}

void ObjectiveData::LoadSOReferences() {
    objectiveSO = Orvex::DatabaseRegistrySO::GetAsset<ObjectiveSO>(objectiveId);
}

void ObjectiveData::Reinitialize(ObjectiveManager& newManager) {
    manager = &newManager;
    long long daysCounted = static_cast<long long>(manager->GetCurrentDay()) - startDay;
    // An objective that counts before the summary has already used up the current day in such a
    // save. With a duration of 5, start day 3 and current day 4, it has 3 days left at the summary
    // and 4 otherwise.
    if (!objectiveSO->decayAfterSummary && manager->IsResumingAtSummary()) ++daysCounted;
    constexpr long long LIMIT = std::numeric_limits<int>::max();  // A save may hold any start day.
    duration = static_cast<int>(std::clamp(objectiveSO->duration - daysCounted, -LIMIT, LIMIT));
}

bool ObjectiveData::HasAssetOfItsKind() const {
    const ObjectiveSO* asset = objectiveSO.Get();
    // The class must match exactly: an asset of a derived class fails here, so a record made for
    // one has to override this test.
    return asset && typeid(*asset) == typeid(ObjectiveSO);
}

PlayerDataSO& ObjectiveData::GetPlayerDataSO() const {
    // A loaded objective may be shown before it has joined the running game.
    return manager ? manager->GetPlayerDataSO() : Engine::Assets().Global<PlayerDataSO>();
}

// A copied record would otherwise share the manager and the UI lines of the running one.
void ObjectiveData::Unlink() {
    manager = nullptr;
    objectiveSO = nullptr;
    objectiveUIList.clear();
}

}  // namespace Kelmor

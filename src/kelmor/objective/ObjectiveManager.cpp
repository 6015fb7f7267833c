/*
 * Creates records from assets on request, keeps them in the player data's active list and passes
 * the day signals on to them. The signal that the day prepares to finish counts for objectives
 * that decay before the summary, the day change for the others. Neither counts until the
 * initialize channel has fired and the listed records have joined this manager. A record that
 * finishes calls back into FinishObjective, which unlists it and announces the result.
 */
#include "kelmor/objective/ObjectiveManager.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {
namespace {

// Kept as a service, not in the manager, so that the static accessors work without an instance.
struct ObjectiveDayCount {
    bool hasInitialized = false;
};

}  // namespace

ENGINE_REGISTER(ObjectiveManager);

void ObjectiveManager::Describe(Engine::Type<ObjectiveManager>& type) {
    type.Required("playerDataSO", &ObjectiveManager::playerDataSO)
        .Required("gameManagerInitializeChannel", &ObjectiveManager::gameManagerInitializeChannel)
        .Required("triggerObjectiveChannel", &ObjectiveManager::triggerObjectiveChannel)
        .Required("onStartObjectiveChannel", &ObjectiveManager::onStartObjectiveChannel)
        .Required("onFinishObjectiveChannel", &ObjectiveManager::onFinishObjectiveChannel)
        .Required("forceFinishObjectiveChannel", &ObjectiveManager::forceFinishObjectiveChannel)
        .Required("dayChangedChannel", &ObjectiveManager::dayChangedChannel)
        .Required("onDayPrepareFinishChannel", &ObjectiveManager::onDayPrepareFinishChannel)
        .Required("notificationChannel", &ObjectiveManager::notificationChannel);
}

bool ObjectiveManager::HasInitialized() {
    return Engine::Service<ObjectiveDayCount>().hasInitialized;
}

void ObjectiveManager::SetHasInitialized(bool hasInitialized) {
    Engine::Service<ObjectiveDayCount>().hasInitialized = hasInitialized;
}

void ObjectiveManager::OnCreated() {
    triggerObjectiveChannel->RegisterListener({this, &ObjectiveManager::CreateObjective});
    forceFinishObjectiveChannel->RegisterListener({this, &ObjectiveManager::ForceFinishObjective});
    gameManagerInitializeChannel->RegisterListener({this, &ObjectiveManager::ReinitializeObjectives});
    dayChangedChannel->RegisterListener({this, &ObjectiveManager::DecayActiveObjective});
    onDayPrepareFinishChannel->RegisterListener({this, &ObjectiveManager::DecayActiveObjectiveOnPrepareEnd});
}

void ObjectiveManager::OnDestroyed() {
    triggerObjectiveChannel->RemoveListener({this, &ObjectiveManager::CreateObjective});
    forceFinishObjectiveChannel->RemoveListener({this, &ObjectiveManager::ForceFinishObjective});
    gameManagerInitializeChannel->RemoveListener({this, &ObjectiveManager::ReinitializeObjectives});
    dayChangedChannel->RemoveListener({this, &ObjectiveManager::DecayActiveObjective});
    onDayPrepareFinishChannel->RemoveListener({this, &ObjectiveManager::DecayActiveObjectiveOnPrepareEnd});
    // The flag outlives this manager. Left true, it would let the next one count days before its
    // loaded records have been reinitialized.
    SetHasInitialized(false);
}

ObjectiveDataList& ObjectiveManager::ActiveObjectiveList() const {
    return playerDataSO->ActiveObjectiveList();
}

std::shared_ptr<ObjectiveData> ObjectiveManager::FindObjectiveData(const ObjectiveSO& objectiveSO) const {
    for (const auto& objective : ActiveObjectiveList()) {
        if (objective->GetObjectiveSO() == &objectiveSO) return objective;
    }
    return nullptr;
}

int ObjectiveManager::GetCurrentDay() const {
    return playerDataSO->Day();
}

bool ObjectiveManager::IsResumingAtSummary() const {
    return playerDataSO->GetPlayerData().saveLocation == PlayerData::SaveLocation::Summary;
}

void ObjectiveManager::CreateObjective(const ObjectiveSO& objectiveSO) {
    const auto objective = objectiveSO.CreateObjectiveData(*this);
    // The record joins the list before it starts, so that one which finishes while starting can be
    // taken out again. Added afterwards, it would stay listed although it had ended.
    ActiveObjectiveList().push_back(objective);
    objective->StartObjective();
    onStartObjectiveChannel->RaiseEvent(objective);
    if (objective->showNotification) notificationChannel->RaiseEvent(objectiveSO.GetStartNotificationText());
}

void ObjectiveManager::ForceFinishObjective(const ObjectiveSO& objectiveSO) {
    // A request for an asset with no running objective does nothing. The local pointer keeps the
    // record alive while it leaves the list.
    if (const auto objective = FindObjectiveData(objectiveSO)) objective->ForceFinishObjective();
}

void ObjectiveManager::FinishObjective(const std::shared_ptr<ObjectiveData>& objective) {
    // The argument must not refer to an element of the active list itself, because erasing moves
    // the elements and the reference could then name another record. ObjectiveData passes its own
    // pointer for this. Listeners of the raise below see the list without the finished objective.
    std::erase(ActiveObjectiveList(), objective);
    onFinishObjectiveChannel->RaiseEvent(objective);
    // This flag, copied from the asset when the record is created, governs the start message and
    // the end message alike.
    if (!objective->showNotification) return;
    const ObjectiveSO& objectiveSO = *objective->GetObjectiveSO();
    notificationChannel->RaiseEvent(objective->IsSuccess() ? objectiveSO.GetSuccessNotificationText()
                                                           : objectiveSO.GetFailedNotificationText());
}

void ObjectiveManager::ReinitializeObjectives() {
    // The listed records must be linked to their assets by now, since Reinitialize reads the
    // asset's duration.
    for (const auto& objective : ActiveObjectiveList()) objective->Reinitialize(*this);
    // Set last, so that a day signal raised while the records are joining is still ignored.
    SetHasInitialized(true);
}

void ObjectiveManager::DecayAll(bool afterSummary) {
    if (!HasInitialized()) return;
    const ObjectiveDataList running = ActiveObjectiveList();  // One that finishes leaves, and may start or end others.
    // An objective ended by another one earlier in this loop is still in the copy, but the state
    // check in DecayObjective skips it. One created during the loop is not in the copy, so it
    // loses no day yet.
    for (const auto& objective : running) objective->DecayObjective(afterSummary);
}

}  // namespace Kelmor

#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "kelmor/objective/ObjectiveData.h"

namespace Orvex {
class BaseEventChannelSO;
class IntEventChannelSO;
class StringEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class ObjectiveEventChannel;

/// Starts objectives on request, counts their days, and announces how they end.
class ObjectiveManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectiveManager>& type);

    /// No day is counted while this is false, so that setting up a loaded game ages nothing.
    static bool HasInitialized();
    static void SetHasInitialized(bool hasInitialized);

    PlayerDataSO& GetPlayerDataSO() const { return *playerDataSO; }
    ObjectiveDataList& ActiveObjectiveList() const;
    /// The first running one of that asset, or none. The children of compounds are not searched.
    std::shared_ptr<ObjectiveData> FindObjectiveData(const ObjectiveSO& objectiveSO) const;
    int GetCurrentDay() const;
    /// Of a game that was just loaded: whether the day's last car had already left.
    bool IsResumingAtSummary() const;

    /// A record calls this as it finishes.
    void FinishObjective(const std::shared_ptr<ObjectiveData>& objective);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CreateObjective(const ObjectiveSO& objectiveSO);
    void ForceFinishObjective(const ObjectiveSO& objectiveSO);
    void ReinitializeObjectives();
    void DecayActiveObjective() { DecayAll(true); }
    void DecayActiveObjectiveOnPrepareEnd() { DecayAll(false); }
    void DecayAll(bool afterSummary);

    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::BaseEventChannelSO> gameManagerInitializeChannel;
    Engine::Ref<ObjectiveEventChannel> triggerObjectiveChannel;
    Engine::Ref<ObjectiveEventChannel> onStartObjectiveChannel;
    Engine::Ref<ObjectiveEventChannel> onFinishObjectiveChannel;
    Engine::Ref<ObjectiveEventChannel> forceFinishObjectiveChannel;
    Engine::Ref<Orvex::IntEventChannelSO> dayChangedChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onDayPrepareFinishChannel;
    Engine::Ref<Orvex::StringEventChannelSO> notificationChannel;
};

}  // namespace Kelmor

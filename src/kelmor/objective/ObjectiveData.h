#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelmor/objective/ObjectiveSO.h"
#include "orvex/save_system/ISaveable.h"

namespace Kelmor {

class ObjectiveUI;
class PlayerDataSO;

using ObjectiveDataList = std::vector<std::shared_ptr<ObjectiveData>>;

/// A running objective. It counts its days down and finishes once, as a success or a failure.
class ObjectiveData : public Orvex::ISaveable, public std::enable_shared_from_this<ObjectiveData> {
public:
    enum class State { Created, Started, Finished };

    static void Describe(Engine::Type<ObjectiveData>& type);

    ObjectiveData() = default;
    ObjectiveData(ObjectiveManager& manager, const ObjectiveSO& objectiveSO);

    const ObjectiveSO* GetObjectiveSO() const { return objectiveSO.Get(); }
    State GetState() const { return state; }
    /// The days left.
    int Duration() const { return duration; }
    bool IsDueDate() const { return state == State::Started && duration < 2; }
    bool IsSuccess() const { return isSuccess; }

    // Its life.
    virtual void StartObjective();
    /// Counts a day if this is the moment at which its asset counts them, and finishes when none is left.
    virtual void DecayObjective(bool afterSummary);
    virtual bool CheckFinishRequirement() { return false; }
    /// Finishes early, but only as a success.
    void TryToFinishObjective();
    /// Finishes now, whatever the result. One that has succeeded only runs its success event again.
    virtual void ForceFinishObjective();

    // What the player reads.
    std::string GetTitleText() const { return objectiveSO->Title(); }
    std::string GetDurationText() const { return objectiveSO->GetDayProgressText(duration); }
    virtual std::string GetProgressText() const;
    virtual float GetCurrentValue() const { return 0; }
    virtual float GetTargetValue() const { return 0; }
    void AddObjectiveUI(ObjectiveUI& line);
    void UpdateUI() const;

    // Saving and loading.
    /// Links each record of a list that was just read, and drops with a warning those that fit no asset of the game.
    static void LinkAll(ObjectiveDataList& objectives);
    void LoadSOReferences() override;
    /// Joins a running game, and works out the days left from the date.
    virtual void Reinitialize(ObjectiveManager& newManager);
    std::shared_ptr<ISaveable> Clone() const override { return CloneAs<ObjectiveData>(); }

    bool showNotification = false;

protected:
    /// What finishing takes from the player, on success and on failure alike.
    virtual void OnFinishObjective() {}
    virtual bool HasAssetOfItsKind() const;

    PlayerDataSO& GetPlayerDataSO() const;
    bool HasReachedTarget() const { return GetCurrentValue() >= GetTargetValue(); }
    template <class T>
    Engine::Ref<const T> AssetAs() const {
        return dynamic_cast<const T*>(objectiveSO.Get());
    }
    /// A copy of what is saved, linked to nothing.
    template <class T>
    std::shared_ptr<T> CloneAs() const {
        auto clone = std::make_shared<T>(static_cast<const T&>(*this));
        clone->Unlink();
        return clone;
    }

private:
    void FinishObjective(bool succeeded);
    void InvokeFinishEvent() const;
    void DestoryUI();
    void Unlink();

    Engine::Ref<ObjectiveManager> manager;
    Engine::Ref<const ObjectiveSO> objectiveSO;
    std::vector<Engine::Ref<ObjectiveUI>> objectiveUIList;

    std::string objectiveId;
    int startDay = 0;
    int duration = 0;
    bool isSuccess = false;
    State state = State::Created;
};

}  // namespace Kelmor

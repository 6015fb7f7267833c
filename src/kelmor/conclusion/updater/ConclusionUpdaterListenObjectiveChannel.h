#pragma once

#include <memory>
#include <vector>

#include "kelmor/conclusion/updater/ConclusionUpdaterListen.h"
#include "kelmor/objective/ObjectiveEventChannel.h"

namespace Kelmor {

/// Answers the raises of an objective channel that concern particular objectives. Every rule that fits responds.
class ConclusionUpdaterListenObjectiveChannel : public ConclusionUpdaterListen<ObjectiveEventChannel> {
public:
    /// For raises that carry an objective's asset.
    struct ObjectiveRule {
        static void Describe(Engine::Type<ObjectiveRule>& type);

        Engine::Ref<ObjectiveSO> objective;
        Engine::WiredEvent respondEvent;
    };

    /// For raises that carry a running objective.
    struct ObjectiveDataRule : ObjectiveRule {
        static void Describe(Engine::Type<ObjectiveDataRule>& type);

        bool isSuccess = false;
    };

    static void Describe(Engine::Type<ConclusionUpdaterListenObjectiveChannel>& type);

private:
    void RegisterListener(ObjectiveEventChannel& channel) override;
    void RemoveListener(ObjectiveEventChannel& channel) override;

    void OnObjectiveSOEventRaised(const ObjectiveSO& objectiveSO) const;
    void OnObjectiveDataEventRaised(const std::shared_ptr<ObjectiveData>& data) const;

    std::vector<ObjectiveRule> responOnObjectiveEvent;
    std::vector<ObjectiveDataRule> responOnObjectiveDataEvent;
};

}  // namespace Kelmor

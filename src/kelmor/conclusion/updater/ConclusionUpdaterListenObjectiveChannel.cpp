/*
 * Connects an objective channel to wired responses. Two listeners sit on the channel, one for
 * raises that carry an objective's asset and one for raises that carry running objective data.
 * Each walks its own rule list in order and invokes the response of every rule that fits, so one
 * raise can set off several. Registering and removing mirror each other on top of what the base
 * class does.
 */
#include "kelmor/conclusion/updater/ConclusionUpdaterListenObjectiveChannel.h"

#include "kelmor/objective/ObjectiveData.h"
#include "kelmor/objective/ObjectiveSO.h"

namespace Kelmor {

using Updater = ConclusionUpdaterListenObjectiveChannel;

void Updater::ObjectiveRule::Describe(Engine::Type<ObjectiveRule>& type) {
    type.Required("objective", &ObjectiveRule::objective).Field("respondEvent", &ObjectiveRule::respondEvent);
}

void Updater::ObjectiveDataRule::Describe(Engine::Type<ObjectiveDataRule>& type) {
    type.Base<ObjectiveRule>().Field("isSuccess", &ObjectiveDataRule::isSuccess);
}

ENGINE_REGISTER(ConclusionUpdaterListenObjectiveChannel);

void Updater::Describe(Engine::Type<Updater>& type) {
    type.Base<ConclusionUpdaterListen>()
        .Field("responOnObjectiveEvent", &Updater::responOnObjectiveEvent)
        .Field("responOnObjectiveDataEvent", &Updater::responOnObjectiveDataEvent);
}

void Updater::RegisterListener(ObjectiveEventChannel& channel) {
    // This override replaces the base's version, so the base has to be called for its own
    // registration to happen too.
    ConclusionUpdaterListen::RegisterListener(channel);
    channel.RegisterListener({this, &Updater::OnObjectiveDataEventRaised});
    channel.RegisterListener({this, &Updater::OnObjectiveSOEventRaised});
}

void Updater::RemoveListener(ObjectiveEventChannel& channel) {
    ConclusionUpdaterListen::RemoveListener(channel);
    // The object and method pairs must match those given to `RegisterListener`, or the handlers
    // would stay on the channel.
    channel.RemoveListener({this, &Updater::OnObjectiveDataEventRaised});
    channel.RemoveListener({this, &Updater::OnObjectiveSOEventRaised});
}

void Updater::OnObjectiveSOEventRaised(const ObjectiveSO& objectiveSO) const {
    for (const ObjectiveRule& rule : responOnObjectiveEvent) {
        // Matches by address: the rule must refer to the very asset that was raised, not to one
        // with equal contents.
        if (rule.objective.Get() == &objectiveSO) rule.respondEvent.Invoke();
    }
}

void Updater::OnObjectiveDataEventRaised(const std::shared_ptr<ObjectiveData>& data) const {
    for (const ObjectiveDataRule& rule : responOnObjectiveDataEvent) {
        // The outcome has to match as well. Of two rules for one objective, with `isSuccess` true
        // and false, a successful raise invokes only the first. A rule left at the default answers
        // only raises without success.
        if (rule.objective.Get() == data->GetObjectiveSO() && rule.isSuccess == data->IsSuccess()) {
            rule.respondEvent.Invoke();
        }
    }
}

}  // namespace Kelmor

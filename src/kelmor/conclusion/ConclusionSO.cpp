/*
 * Tells an ending's steps one after another as a coroutine: each step is handed a callback that
 * sets a flag, and the routine waits on that flag before it goes on. The start and finish events
 * enclose the steps, and the caller hears of the end last.
 */
#include "kelmor/conclusion/ConclusionSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

namespace Kelmor {

ENGINE_REGISTER(ConclusionSO);

void ConclusionSO::Describe(Engine::Type<ConclusionSO>& type) {
    type.Base<DescriptionSO>()
        .Field("isGameOver", &ConclusionSO::isGameOver)
        .Field("canContinue", &ConclusionSO::canContinue)
        .Field("canRetry", &ConclusionSO::canRetry)
        .Field("triggerTime", &ConclusionSO::triggerTime)
        .Field("conditionList", &ConclusionSO::conditionList)
        .Field("startEvent", &ConclusionSO::startEvent)
        .Field("sequenceList", &ConclusionSO::sequenceList)
        .Field("finishEvent", &ConclusionSO::finishEvent);
}

Engine::Routine ConclusionSO::PlayConclusion(ConclusionManager& manager, Engine::Callback<> callback) const {
    startEvent.Invoke();
    for (const auto& sequence : sequenceList) {
        if (!sequence) continue;
        // Shared, because a step may report after this routine has been stopped.
        const auto isDone = std::make_shared<bool>(false);
        // Each step has its own flag, so a late or repeated report from one step cannot end the
        // wait for the next.
        sequence->PlaySequence(manager, [isDone] { *isDone = true; });
        co_await Engine::Wait::Until([isDone] { return *isDone; });
    }
    // Neither this event nor the callback comes if the routine is stopped at an earlier wait.
    finishEvent.Invoke();
    callback();
}

}  // namespace Kelmor

/*
 * Tests a step's conditions when its turn comes, then raises its event and hands over to the
 * subclass.
 */
#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void BaseConclusionSequence::Describe(Engine::Type<BaseConclusionSequence>& type) {
    type.Field("conditionList", &BaseConclusionSequence::conditionList)
        .Field("conditionOperation", &BaseConclusionSequence::conditionOperation)
        .Field("onExecuteEvent", &BaseConclusionSequence::onExecuteEvent);
}

void BaseConclusionSequence::PlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    // A skipped step still calls back, or PlayConclusion would go on waiting for it; its event is
    // not raised.
    if (!CanPlaySequence()) return callback();
    onExecuteEvent.Invoke();
    OnPlaySequence(manager, std::move(callback));
}

}  // namespace Kelmor

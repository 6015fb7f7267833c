/*
 * Describes the authored form of a monologue and looks up its steps, with null for an index
 * outside the list, which tells MonologueManager that the monologue is over.
 */
#include "kelmor/monologue/MonologueSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(MonologueSO);

void MonologueSequence::Describe(Engine::Type<MonologueSequence>& type) {
    type.Field("dialogData", &MonologueSequence::dialogData)
        .Field("onDialogFinish", &MonologueSequence::onDialogFinish)
        .Field("conditions", &MonologueSequence::conditions)
        .ShortForm(&MonologueSequence::dialogData);
}

void MonologueSO::Describe(Engine::Type<MonologueSO>& type) {
    type.Field("sequences", &MonologueSO::sequences).ShortForm(&MonologueSO::sequences);
}

const MonologueSequence* MonologueSO::GetMonologueSequence(int index) const {
    // With three steps, index 2 gives the last and 3 gives null.
    return index >= 0 && index < std::ssize(sequences) ? &sequences[index] : nullptr;
}

}  // namespace Kelmor

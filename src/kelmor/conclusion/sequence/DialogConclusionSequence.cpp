/*
 * Hands the conversation and the callback to the manager, so that the step ends when the manager
 * reports the dialog over.
 */
#include "kelmor/conclusion/sequence/DialogConclusionSequence.h"

#include "engine/reflect/Type.h"
#include "kelmor/conclusion/ConclusionManager.h"

namespace Kelmor {

ENGINE_REGISTER(DialogConclusionSequence);

void DialogConclusionSequence::Describe(Engine::Type<DialogConclusionSequence>& type) {
    using Self = DialogConclusionSequence;
    type.Base<BaseConclusionSequence>().Field("dialog", &Self::dialog);
}

void DialogConclusionSequence::OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const {
    manager.ShowDialog(dialog, std::move(callback));
}

}  // namespace Kelmor

/*
 * Declares an ending's step whose whole content is one conversation, kept in the step itself.
 */
#pragma once

#include "kelmor/conclusion/sequence/BaseConclusionSequence.h"
#include "kelmor/dialog_system/request/DialogData.h"

namespace Kelmor {

/// Plays a full-screen conversation.
class DialogConclusionSequence : public BaseConclusionSequence {
public:
    static void Describe(Engine::Type<DialogConclusionSequence>& type);

private:
    void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const override;

    // Held by value, so DialogData must be a complete type here.
    DialogData dialog;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/dialog_system/request/DialogData.h"
#include "orvex/utility/DescriptionSO.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

/// One step of a monologue. Content may write just the title of its conversation.
struct MonologueSequence {
    static void Describe(Engine::Type<MonologueSequence>& type);

    bool IsNextConditionMatch() const { return Orvex::VariableChecker::IsAllConditionMatch(conditions); }

    DialogData dialogData;  ///< Without an id the step is silent.
    Engine::WiredEvent onDialogFinish;
    /// What must hold before the monologue goes on past this step.
    std::vector<Orvex::VariableChecker> conditions;
};

/// Conversations played one after another, each of which may wait for the player to do something.
class MonologueSO : public Orvex::DescriptionSO {
public:
    static void Describe(Engine::Type<MonologueSO>& type);

    const MonologueSequence* GetMonologueSequence(int index) const;

private:
    std::vector<MonologueSequence> sequences;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

class ConclusionManager;

/// One step of an ending. It is part of a shared asset, and so keeps nothing of the game that plays it.
class BaseConclusionSequence : public Engine::Tracked {
public:
    static void Describe(Engine::Type<BaseConclusionSequence>& type);

    bool CanPlaySequence() const { return Orvex::VariableChecker::IsConditionMatch(conditionList, conditionOperation); }
    /// Calls back once, when the step is over. One that cannot play is over at once.
    void PlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const;

private:
    virtual void OnPlaySequence(ConclusionManager& manager, Engine::Callback<> callback) const = 0;

    std::vector<Orvex::VariableChecker> conditionList;
    Orvex::Utils::BoolOperation conditionOperation = Orvex::Utils::BoolOperation::OR;
    Engine::WiredEvent onExecuteEvent;
};

}  // namespace Kelmor

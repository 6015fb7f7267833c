#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/reflect/WiredEvent.h"
#include "orvex/utility/DescriptionSO.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

class BaseConclusionSequence;
class ConclusionManager;

/// The three moments of an evening at which the story may end.
enum class ConclusionTriggerTime { AfterMonologue, AfterSummary, AfterDiary };

/// One ending: when it is due, and the steps that tell it.
class ConclusionSO : public Orvex::DescriptionSO {
public:
    static void Describe(Engine::Type<ConclusionSO>& type);

    ConclusionTriggerTime GetTriggerTime() const { return triggerTime; }
    bool IsAllConditionMatch() const { return Orvex::VariableChecker::IsAllConditionMatch(conditionList); }
    bool IsAllConditionMatch(ConclusionTriggerTime time) const { return time == triggerTime && IsAllConditionMatch(); }

    /// Plays the steps in order. Those that end at once take no frame.
    Engine::Routine PlayConclusion(ConclusionManager& manager, Engine::Callback<> callback) const;

    /// The title screen follows, and not the rest of the day.
    bool isGameOver = true;
    /// Its thank-you prompt offers to play on.
    bool canContinue = false;
    /// A retry ending may be played in its place.
    bool canRetry = false;

private:
    ConclusionTriggerTime triggerTime = ConclusionTriggerTime::AfterSummary;
    std::vector<Orvex::VariableChecker> conditionList;
    Engine::WiredEvent startEvent;
    std::vector<std::shared_ptr<BaseConclusionSequence>> sequenceList;
    Engine::WiredEvent finishEvent;
};

}  // namespace Kelmor

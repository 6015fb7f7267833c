#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Orvex {

/// Invokes wired events while their conditions hold: when it starts, and again at every value applied to a variable
/// that they read, not only when they turn true. It listens even while it is disabled.
class VariableValueResponder : public Engine::Component {
public:
    static void Describe(Engine::Type<VariableValueResponder>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { Initialize(); }
    void OnDestroyed() override;

private:
    struct BaseVariableRespond {
        static void Describe(Engine::Type<BaseVariableRespond>& type);

        bool IsValid() const { return !variableConditions.empty(); }
        bool IsConditionMatch() const { return VariableChecker::IsConditionMatch(variableConditions, checkOperation); }
        bool CanRespond() const { return !isSpent && IsValid() && IsConditionMatch(); }
        bool IsContains(const VariableSO& variableSO) const;
        void InvokeRespond();

        bool oneTimeRespond = false;
        std::vector<VariableChecker> variableConditions;
        Utils::BoolOperation checkOperation = Utils::BoolOperation::AND;
        Engine::WiredEvent onRespondMatch;

        bool isSpent = false;
    };

    void Initialize();
    void RespondTo(const VariableSO& variableSO);

    std::vector<BaseVariableRespond> variableRespondList;
    bool hasInitialized = false;
};

}  // namespace Orvex

/*
 * Runs wired events in response to variable changes. OnCreated() subscribes RespondTo(), which
 * narrows each change down to the entries that read the variable, while Initialize() makes one
 * first pass over all entries. An entry without conditions never responds, although an empty list
 * counts as holding elsewhere.
 */
#include "orvex/utility/condition/VariableValueResponder.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(VariableValueResponder);

void VariableValueResponder::Describe(Engine::Type<VariableValueResponder>& type) {
    type.Field("variableRespondList", &VariableValueResponder::variableRespondList);
}

void VariableValueResponder::OnCreated() {
    IVariableController::OnValueAppliedInRuntime().Add({this, &VariableValueResponder::RespondTo});
}

void VariableValueResponder::OnDestroyed() {
    IVariableController::OnValueAppliedInRuntime().Remove({this, &VariableValueResponder::RespondTo});
}

void VariableValueResponder::Initialize() {
    // The flag is set before the loop, so an event that writes a variable and so leads back into
    // RespondTo() does not start the first pass again.
    if (std::exchange(hasInitialized, true)) return;
    for (BaseVariableRespond& respond : variableRespondList) {
        if (respond.CanRespond()) respond.InvokeRespond();
    }
}

void VariableValueResponder::RespondTo(const VariableSO& variableSO) {
    // A value may be applied between OnCreated() and OnStarted(); the first pass is then made
    // here, and OnStarted() does not repeat it.
    Initialize();
    for (BaseVariableRespond& respond : variableRespondList) {
        // The variable is matched first, so conditions are not evaluated for unrelated changes.
        if (respond.IsContains(variableSO) && respond.CanRespond()) respond.InvokeRespond();
    }
}

void VariableValueResponder::BaseVariableRespond::Describe(Engine::Type<BaseVariableRespond>& type) {
    type.Field("oneTimeRespond", &BaseVariableRespond::oneTimeRespond)
        .Field("variableConditions", &BaseVariableRespond::variableConditions)
        .Field("checkOperation", &BaseVariableRespond::checkOperation)
        .Field("onRespondMatch", &BaseVariableRespond::onRespondMatch);
}

bool VariableValueResponder::BaseVariableRespond::IsContains(const VariableSO& variableSO) const {
    return std::ranges::any_of(variableConditions, [&variableSO](const VariableChecker& condition) {
        return condition.variable && condition.variable->IsSameVariable(variableSO);
    });
}

void VariableValueResponder::BaseVariableRespond::InvokeRespond() {
    isSpent = oneTimeRespond;  // First, because the event may write a variable that the conditions read.
    onRespondMatch.Invoke();
}

}  // namespace Orvex

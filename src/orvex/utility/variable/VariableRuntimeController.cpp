/*
 * Serves the variables of one database from its own runtime status. It hands itself to each
 * variable on creation and listens to them while enabled, so a change made on a variable arrives
 * as an operation in `UpdateVariableValue`. That computes the new value from the old one and
 * passes it to `SetVariableValue`, which stores it and then announces it. The destructor releases
 * the variables again.
 */
#include "orvex/utility/variable/VariableRuntimeController.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

namespace {

// An event without an argument, for listeners that need no more than the news that some value was
// applied.
struct Shared {
    Engine::Event<> onValueAppliedInRuntime;
};

}  // namespace

ENGINE_REGISTER(VariableRuntimeController);

void VariableRuntimeController::Describe(Engine::Type<VariableRuntimeController>& type) {
    type.Required("variableDatabaseSO", &VariableRuntimeController::variableDatabaseSO)
        .Field("autoLoadVariableValue", &VariableRuntimeController::autoLoadVariableValue)
        .Action("LoadVariableValue", &VariableRuntimeController::LoadVariableValue);
}

// Here and not in OnDestroyed, so that whatever goes with the same scene can still read the values in its last hooks.
VariableRuntimeController::~VariableRuntimeController() {
    for (const auto& variable : GetVariableList()) {
        if (variable) variable->Release(*this);
    }
}

Engine::Event<>& VariableRuntimeController::OnValueAppliedInRuntime() {
    return Engine::Service<Shared>().onValueAppliedInRuntime;
}

void VariableRuntimeController::ApplyVariableOnRuntime(VariableSO& variableSO) {
    OnValueAppliedInRuntime().Raise();
    IVariableController::OnValueAppliedInRuntime().Raise(variableSO);
}

void VariableRuntimeController::UpdateVariableValue(VariableSO& variableSO, const VariableOperation& operation) {
    // Goes through the virtual setter, so a derived class that overrides it also sees the values
    // that operations produce.
    SetVariableValue(variableSO, operation(runtimeStatus.GetValue(variableSO)));
}

BoxedValue VariableRuntimeController::GetVariableValue(const VariableSO& variableSO) const {
    return runtimeStatus.GetValue(variableSO);
}

void VariableRuntimeController::SetVariableValue(VariableSO& variableSO, const BoxedValue& value) {
    // Stored before the announcements, so that a listener who reads the variable back from this
    // controller finds the new state.
    runtimeStatus.SetValue(variableSO, value);
    ApplyVariableOnRuntime(variableSO);
    onValueChanged.Raise(variableSO, value);
}

void VariableRuntimeController::LoadVariableValue() const {
    // Nothing is stored here, so `onValueChanged` stays silent.
    for (const auto& variable : GetVariableList()) ApplyVariableOnRuntime(*variable);
}

std::span<const Engine::Ref<VariableSO>> VariableRuntimeController::GetVariableList() const {
    // Lets the loops over the list run zero times without a database. Otherwise the span views the
    // database's own vector and must not be kept across a change to it.
    if (!variableDatabaseSO) return {};
    return variableDatabaseSO->VariableList();
}

void VariableRuntimeController::OnCreated() {
    // Undone by the destructor and not by `OnDisabled`, so disabling ends the listening but not
    // this tie.
    for (const auto& variable : GetVariableList()) variable->Initialize(*this);
}

void VariableRuntimeController::OnEnabled() {
    for (const auto& variable : GetVariableList()) {
        // `OnDisabled` has to name the same pair of object and method to take this listener off
        // again.
        variable->RegisterListener({this, &VariableRuntimeController::UpdateVariableValue});
    }
}

void VariableRuntimeController::OnStarted() {
    // With the flag off, the starting values are not announced until something calls
    // `LoadVariableValue`.
    if (autoLoadVariableValue) LoadVariableValue();
}

void VariableRuntimeController::OnDisabled() {
    for (const auto& variable : GetVariableList()) {
        variable->RemoveListener({this, &VariableRuntimeController::UpdateVariableValue});
    }
}

}  // namespace Orvex

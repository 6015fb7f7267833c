/*
 * Reads a variable from its newest controller, or from its own copy while it has none. Typed
 * writes are only announced to listeners as operations, whereas a runtime write is parsed, kept in
 * the copy and then handed on.
 */
#include "orvex/utility/variable/VariableSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/VariableRuntimeController.h"

namespace Orvex {

void VariableSO::Describe(Engine::Type<VariableSO>& type) {
    type.Field("variableName", &VariableSO::variableName);
}

BoxedValue VariableSO::GetValue() const {
    if (!controllers.empty()) return controllers.back()->GetVariableValue(*this);
    // Fills the copy on the first read, and again after a release has emptied it.
    if (value.IsEmpty()) value = GetDefaultValue();
    return value;
}

void VariableSO::SetRuntimeValue(const BoxedValue& newValue) {
    const BoxedValue parsed = ParseValue(newValue);
    value = parsed;
    if (controllers.empty()) {
        VariableRuntimeController::ApplyVariableOnRuntime(*this);
    } else {
        controllers.back()->SetVariableValue(*this, parsed);
    }
}

void VariableSO::Initialize(IVariableController& controller) {
    value = GetDefaultValue();
    controllers.push_back(&controller);
}

void VariableSO::Release(const IVariableController& controller) {
    // A controller that was not registered removes nothing, and then the value stays as it is.
    if (std::erase(controllers, &controller) > 0) value = {};
}

void VariableSO::Write(const BoxedValue& newValue) {
    Change([&newValue](const BoxedValue&) { return newValue; });
}

}  // namespace Orvex

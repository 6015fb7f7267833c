#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "orvex/utility/variable/BoxedValue.h"

namespace Orvex {

class VariableSO;

/// Leads from a variable's old value to its new one.
using VariableOperation = std::function<BoxedValue(const BoxedValue& oldValue)>;

/// Where the values of variables live.
class IVariableController {
public:
    /// Raised with the variable after every value that is applied to one, changed or not.
    static Engine::Event<VariableSO&>& OnValueAppliedInRuntime();

    virtual void UpdateVariableValue(VariableSO& variableSO, const VariableOperation& operation) = 0;
    virtual BoxedValue GetVariableValue(const VariableSO& variableSO) const = 0;
    virtual void SetVariableValue(VariableSO& variableSO, const BoxedValue& value) = 0;

protected:
    ~IVariableController() = default;
};

}  // namespace Orvex

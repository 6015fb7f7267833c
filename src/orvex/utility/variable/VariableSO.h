#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "orvex/utility/variable/IVariableController.h"

namespace Orvex {

/// A named piece of game state that content can test and write. Its value lives in the controller that serves it.
///
/// The typed writes of the subclasses (`SetValue`, `IncreaseValue`, ...) go to every enabled controller that lists the
/// variable, and are lost when there is none. `SetRuntimeValue` always takes effect.
class VariableSO : public Engine::Asset {
public:
    using Listener = Engine::Callback<VariableSO&, const VariableOperation&>;

    static void Describe(Engine::Type<VariableSO>& type);

    /// The key of its value in every store and save. The asset's own name unless content gives another.
    const std::string& VariableName() const { return variableName.empty() ? Name() : variableName; }

    virtual BoxedValue GetDefaultValue() const = 0;
    /// The value as the variable's own type, or the default when it does not convert.
    virtual BoxedValue ParseValue(const BoxedValue& value) const = 0;
    virtual BoxedValue GetValue() const;
    /// Parses, stores and announces the value. For restoring and resetting.
    virtual void SetRuntimeValue(const BoxedValue& newValue);
    /// Whether a value applied to `other` can change what this variable reads as.
    virtual bool IsSameVariable(const VariableSO& other) const { return &other == this; }

    // For controllers.
    /// From now on it is read from `controller`, which must call `Release` before it goes.
    virtual void Initialize(IVariableController& controller);
    /// Goes back to the newest other controller, or with none to its default.
    void Release(const IVariableController& controller);
    void RegisterListener(Listener listener) { onVariableChanged.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { onVariableChanged.Remove(listener); }

protected:
    void Write(const BoxedValue& newValue);
    void Change(const VariableOperation& operation) { onVariableChanged.Raise(*this, operation); }

private:
    std::string variableName;

    Engine::Event<VariableSO&, const VariableOperation&> onVariableChanged;
    std::vector<IVariableController*> controllers;  // The newest, which serves reads, is last.
    mutable BoxedValue value;                       // Read only while there is no controller.
};

/// A variable that can stand in arithmetic.
class NumberVariableSO : public VariableSO {
public:
    virtual double GetNumberValue() const { return GetValue().ToDouble().value_or(0); }
};

}  // namespace Orvex

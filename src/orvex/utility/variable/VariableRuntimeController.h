#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "orvex/utility/variable/IVariableController.h"
#include "orvex/utility/variable/VariableRuntimeStatus.h"

namespace Orvex {

class VariableDatabaseSO;

/// Holds the values of the variables of one database for as long as it lives. Put it first in its scene: a typed write
/// made before it is enabled is lost.
///
/// Every applied value is announced three times, in this order: by `OnValueAppliedInRuntime` of this class, by that of
/// `IVariableController`, and by `onValueChanged`.
class VariableRuntimeController : public Engine::Component, public IVariableController {
public:
    static void Describe(Engine::Type<VariableRuntimeController>& type);
    ~VariableRuntimeController() override;

    /// Raised after every value that is applied to any variable, changed or not.
    static Engine::Event<>& OnValueAppliedInRuntime();
    /// Makes the two static announcements.
    static void ApplyVariableOnRuntime(VariableSO& variableSO);

    void UpdateVariableValue(VariableSO& variableSO, const VariableOperation& operation) final;
    BoxedValue GetVariableValue(const VariableSO& variableSO) const final;
    void SetVariableValue(VariableSO& variableSO, const BoxedValue& value) override;

    /// Makes the static announcements for every variable, so that all who listen look again. No value changes.
    void LoadVariableValue() const;
    /// Empty without a database.
    std::span<const Engine::Ref<VariableSO>> GetVariableList() const;

    Engine::Event<VariableSO&, const BoxedValue&> onValueChanged;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Engine::Ref<VariableDatabaseSO> variableDatabaseSO;
    bool autoLoadVariableValue = true;

    VariableRuntimeStatus runtimeStatus;
};

}  // namespace Orvex

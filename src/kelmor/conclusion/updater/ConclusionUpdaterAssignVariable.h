/*
 * Copies the values raised on a typed channel into a list of variables, on top of the event
 * response inherited from the base. Enabling registers two listeners on the same channel, the
 * base's without a value and this one's with it, and disabling removes both.
 */
#pragma once

#include <vector>

#include "kelmor/conclusion/updater/ConclusionUpdaterListen.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

/// Writes each value that its channel carries into its variables, in order.
template <class T, class Variable>
class ConclusionUpdaterAssignVariable : public ConclusionUpdaterListen<Orvex::TypedEventChannelSO<T>> {
    using Channel = Orvex::TypedEventChannelSO<T>;
    using Listen = ConclusionUpdaterListen<Channel>;

public:
    static void Describe(Engine::Type<ConclusionUpdaterAssignVariable>& type) {
        type.template Base<Listen>().Field("variableToUpdateValueList",
                                           &ConclusionUpdaterAssignVariable::variableToUpdateValueList);
    }

private:
    void RegisterListener(Channel& channel) override {
        // Keeps the base's listener; without this call respondOnEventRaised would no longer be
        // invoked.
        Listen::RegisterListener(channel);
        channel.RegisterListener(ValueListener());
    }
    void RemoveListener(Channel& channel) override {
        Listen::RemoveListener(channel);
        channel.RemoveListener(ValueListener());
    }

    // Built anew for each call from the same object and method, so what is removed matches what
    // was registered.
    Engine::Callback<const T&> ValueListener() { return {this, &ConclusionUpdaterAssignVariable::OnEventRaised}; }
    void OnEventRaised(const T& value) const {
        for (const auto& variable : variableToUpdateValueList) variable->SetRuntimeValue(value);
    }

    std::vector<Engine::Ref<Variable>> variableToUpdateValueList;
};

// Real classes and not aliases, so each has a plain name to register.
class ConclusionUpdaterAssignBoolVariable : public ConclusionUpdaterAssignVariable<bool, Orvex::BoolVariableSO> {};
class ConclusionUpdaterAssignIntVariable : public ConclusionUpdaterAssignVariable<int, Orvex::IntVariableSO> {};
class ConclusionUpdaterAssignFloatVariable : public ConclusionUpdaterAssignVariable<float, Orvex::FloatVariableSO> {};

}  // namespace Kelmor

#pragma once

#include "engine/scene/Component.h"

namespace Orvex {
class BaseEventChannelSO;
class BoxedValue;
class VariableRuntimeController;
class VariableSO;
}  // namespace Orvex

namespace Kelmor {

class GlobalProgressSO;

/// Gives the global variables their saved values once the global progress is loaded, and writes every later change
/// back into it.
class GlobalProgressManager : public Engine::Component {
public:
    static void Describe(Engine::Type<GlobalProgressManager>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void LoadSavedVariableValues() const;
    void UpdateSavedVariable(Orvex::VariableSO& variableSO, const Orvex::BoxedValue& value) const;

    Engine::Ref<GlobalProgressSO> globalProgressSO;
    Engine::Ref<Orvex::VariableRuntimeController> controller;
    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel;

    bool hasInit = false;
};

}  // namespace Kelmor

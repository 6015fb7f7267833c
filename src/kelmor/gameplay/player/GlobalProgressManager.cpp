/*
 * Carries variable values between the saved global progress and the running controller. The
 * initialize event copies the saved values in, and from then on each change that the controller
 * reports is written back to the record.
 */
#include "kelmor/gameplay/player/GlobalProgressManager.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/variable/VariableRuntimeController.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(GlobalProgressManager);

void GlobalProgressManager::Describe(Engine::Type<GlobalProgressManager>& type) {
    type.Required("globalProgressSO", &GlobalProgressManager::globalProgressSO)
        .Required("controller", &GlobalProgressManager::controller)
        .Required("initializeChannel", &GlobalProgressManager::initializeChannel);
}

void GlobalProgressManager::OnCreated() {
    initializeChannel->RegisterListener({this, &GlobalProgressManager::Initialize});
}

void GlobalProgressManager::OnDestroyed() {
    initializeChannel->RemoveListener({this, &GlobalProgressManager::Initialize});
}

void GlobalProgressManager::Initialize() {
    // The channel may be raised more than once; a second pass would set the variables again and
    // add the change listener twice.
    if (std::exchange(hasInit, true)) return;
    controller->LoadVariableValue();
    // The saved values go in after the controller's own load, so that they have the last word, and
    // before the listener is added, so that loading is not recorded as a change.
    LoadSavedVariableValues();
    controller->onValueChanged.Add({this, &GlobalProgressManager::UpdateSavedVariable});
}

void GlobalProgressManager::LoadSavedVariableValues() const {
    for (const auto& variable : controller->GetVariableList()) {
        variable->SetRuntimeValue(globalProgressSO->GetVariableValue(*variable));
    }
}

void GlobalProgressManager::UpdateSavedVariable(Orvex::VariableSO& variableSO, const Orvex::BoxedValue& value) const {
    globalProgressSO->SetVariableValue(variableSO, value);
}

}  // namespace Kelmor

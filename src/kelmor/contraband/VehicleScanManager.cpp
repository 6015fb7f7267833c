/*
 * Checks the current visit's trunk and reports the result in two steps. The start of an activity
 * fetches the payment data and forgets any earlier scan. The start of the scanning animation reads
 * the trunk and gives an immediate signal if there is something in it; the end of the animation
 * raises either the found channel or the empty one. The result is kept in members between the two
 * steps.
 */
#include "kelmor/contraband/VehicleScanManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "kelmor/contraband/TrunkItemEventChannelSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

ENGINE_REGISTER(VehicleScanManager);

void VehicleScanManager::Describe(Engine::Type<VehicleScanManager>& type) {
    type.Required("indicatorAudioSource", &VehicleScanManager::indicatorAudioSource)
        .Required("onStartActivityChannel", &VehicleScanManager::onStartActivityChannel)
        .Required("onStartScanningAnimationChannel", &VehicleScanManager::onStartScanningAnimationChannel)
        .Required("onFinishScanningAnimationChannel", &VehicleScanManager::onFinishScanningAnimationChannel)
        .Required("trunkItemDetectedChannel", &VehicleScanManager::trunkItemDetectedChannel)
        .Required("onTrunkItemFoundChannel", &VehicleScanManager::onTrunkItemFoundChannel)
        .Required("onEmptyTrunkChannel", &VehicleScanManager::onEmptyTrunkChannel);
}

void VehicleScanManager::OnCreated() {
    onStartActivityChannel->RegisterListener({this, &VehicleScanManager::SetCurrentPaymentData});
    onStartScanningAnimationChannel->RegisterListener({this, &VehicleScanManager::CheckVehicle});
    onFinishScanningAnimationChannel->RegisterListener({this, &VehicleScanManager::OnFinishScanAnimation});
}

void VehicleScanManager::SetCurrentPaymentData() {
    currentPaymentData = GameManager::Instance().GetCurrentPaymentData();
    // Cleared with every new activity, so an animation that began in the last visit and ends in
    // this one reports nothing.
    hasScannedThisVisit = false;
}

void VehicleScanManager::CheckVehicle() {
    // Without payment data the flag stays false, and the finish stays silent as well.
    if (!currentPaymentData) return;
    hasScannedThisVisit = true;
    // Overwritten even when the trunk is empty, so that a find from an earlier visit can't be
    // reported now.
    foundTrunkItem = currentPaymentData->GetTrunkItem();
    foundTrunkItemAmount = currentPaymentData->GetTrunkItemAmount();
    // An empty trunk still counts as scanned: there is no sound or detection raise, but the finish
    // will report it as empty.
    if (!foundTrunkItem) return;
    indicatorAudioSource->Play();
    trunkItemDetectedChannel->RaiseEvent();
}

void VehicleScanManager::OnFinishScanAnimation() {
    if (!hasScannedThisVisit) return;
    if (!foundTrunkItem) return onEmptyTrunkChannel->RaiseEvent();
    // Sends item and amount together, which reaches listeners of both kinds on this channel.
    onTrunkItemFoundChannel->RaiseEvent(foundTrunkItem, foundTrunkItemAmount);
}

}  // namespace Kelmor

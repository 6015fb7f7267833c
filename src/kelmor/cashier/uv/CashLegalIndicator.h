#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/cashier/uv/UVDetectionArea.h"
#include "orvex/utility/value/Timer.h"

namespace Kelmor {

class CashUI;
class OffenseEventChannelSO;
class OffenseHolder;

/// Adds up how long its note has been under the lamp. When that is long enough, a counterfeit gives itself away: once
/// for each time that the lamp is switched on.
class CashLegalIndicator : public UVDetectionArea {
public:
    static void Describe(Engine::Type<CashLegalIndicator>& type);

    void SetDetectionMode(bool isDetectionMode) override;
    /// For each frame in which the note is lit.
    void UpdateState(float deltaTime) { legalDetectionTime.Update(deltaTime); }
    bool IsLegalCash() const;

private:
    void InvokedEventFoundOffense() const;

    Orvex::Timer legalDetectionTime{0.5f};
    Engine::Ref<OffenseEventChannelSO> addOffenseEventChannel;
    Engine::Ref<CashUI> cashUI;
    Engine::Ref<OffenseHolder> offenseHolder;
    /// The mode goes on, for a note on the payment panel or for any other; or it goes off.
    Engine::WiredEvent onDetectionModeAndPaymentCash, onDetectionModeActive, onDetectionModeInactive;
    /// The first for any note that has been examined, and then the second for a counterfeit.
    Engine::WiredEvent onReachedDetectionTime, onFoundCounterfeit;
};

}  // namespace Kelmor

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Orvex {
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

/// The printer, and the receipt that flies from it to the driver.
class ReceiptMachine : public Engine::Component {
public:
    static void Describe(Engine::Type<ReceiptMachine>& type);

    void TriggerReceiptAnimation(Engine::Callback<> onPrinted);
    /// The printing animation must call this at its end.
    void OnReceiptAnimationEnd();
    void AnimateReceiptToDriver(Engine::Callback<> onArrival) const;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Animator> animator;
    std::string printReceiptTriggerName = "PrintReceipt";
    Engine::Ref<Engine::Transform> moveableReceipt;
    Engine::Ref<Orvex::ComponentReferenceSO> driverReferenceSO;
    CashUIAnimationParameters toDriverParameter = CashUIAnimationParameters::ShrinkingAway();

    Engine::Callback<> onAnimationEndCallback;
};

}  // namespace Kelmor

/*
 * Prints a receipt and, as a separate step, flies it to the driver. Printing stores the caller's
 * callback until the animation reports its end through OnReceiptAnimationEnd. The flight uses one
 * lasting object, which is put back and hidden on arrival, ready for the next car.
 */
#include "kelmor/cashier/window/ReceiptMachine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/cashier/DriverPosition.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

ENGINE_REGISTER(ReceiptMachine);

void ReceiptMachine::Describe(Engine::Type<ReceiptMachine>& type) {
    type.Required("audioSource", &ReceiptMachine::audioSource)
        .Required("animator", &ReceiptMachine::animator)
        .Field("printReceiptTriggerName", &ReceiptMachine::printReceiptTriggerName)
        .Required("moveableReceipt", &ReceiptMachine::moveableReceipt)
        .Field("driverReferenceSO", &ReceiptMachine::driverReferenceSO)
        .Field("toDriverParameter", &ReceiptMachine::toDriverParameter)
        .Action("OnReceiptAnimationEnd", &ReceiptMachine::OnReceiptAnimationEnd);
}

void ReceiptMachine::TriggerReceiptAnimation(Engine::Callback<> onPrinted) {
    onAnimationEndCallback = std::move(onPrinted);
    audioSource->Play();
    animator->SetTrigger(printReceiptTriggerName);
}

void ReceiptMachine::OnReceiptAnimationEnd() {
    // The slot is emptied before the call, so a callback that prints again does not have its new
    // callback wiped.
    std::exchange(onAnimationEndCallback, nullptr)();
}

void ReceiptMachine::AnimateReceiptToDriver(Engine::Callback<> onArrival) const {
    Engine::Transform& receipt = *moveableReceipt;
    // The start position is read before the flight moves the receipt, so a flight must have ended
    // before the next begins, or a point on the way would become the start.
    const auto putBack = [&receipt, moveReceiptStartPosition = receipt.AnchoredPosition(), onArrival] {
        receipt.SetAnchoredPosition(moveReceiptStartPosition);
        receipt.SetLocalScale({1, 1});
        receipt.GetObject().SetActive(false);
        onArrival();
    };
    receipt.SetLocalScale({1, 1});
    receipt.GetObject().SetActive(true);
    toDriverParameter.Animate(receipt, GetDriverScreenPosition(driverReferenceSO), {&receipt, putBack});
}

}  // namespace Kelmor

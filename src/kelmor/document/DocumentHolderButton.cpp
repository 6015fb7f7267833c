/*
 * Shows the documents button while the player has any document unlocked, colours it for the
 * current visit, and sends it off to the driver. UpdateButtonState restores everything that
 * AnimateToDriver changes, and runs each time the component is enabled. The document window itself
 * is reached only through event channels.
 */
#include "kelmor/document/DocumentHolderButton.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentHolderButton);

namespace {

// Without a game manager the answer is no, which hides the button.
bool HasUnlockDocuments() {
    const GameManager* game = GameManager::FindInstance();
    return game && game->playerDataManager->HasUnlockAnyDocument();
}

// Null without a game manager or a current visit. The plain pointer doesn't keep the data alive,
// so use it at once and don't store it.
const PaymentData* CurrentVisit() {
    const GameManager* game = GameManager::FindInstance();
    return game ? game->GetCurrentPaymentData().get() : nullptr;
}

}  // namespace

void PermitEventInvoker::Describe(Engine::Type<PermitEventInvoker>& type) {
    type.Field("permitType", &PermitEventInvoker::permitType)
        .Field("images", &PermitEventInvoker::images)
        .Field("color", &PermitEventInvoker::color)
        .Field("onInvokeEvent", &PermitEventInvoker::onInvokeEvent);
}

// Callers offer the type to every invoker, and those set up for another type ignore it.
void PermitEventInvoker::InvokeEvent(PermitType shownType) const {
    if (shownType != permitType) return;
    for (const Engine::Ref<Engine::Image>& image : images) image->SetColor(color);
    onInvokeEvent.Invoke();
}

void DocumentHolderButton::Describe(Engine::Type<DocumentHolderButton>& type) {
    using Self = DocumentHolderButton;
    type.Required("documentButton", &Self::documentButton)
        .Required("toggleOpenDocumentWindowChannel", &Self::toggleOpenDocumentWindowChannel)
        .Required("openDocumentWindowChannel", &Self::openDocumentWindowChannel)
        .Required("closeDocumentWindowChannel", &Self::closeDocumentWindowChannel)
        .Field("paymentPanelToDriverParameter", &Self::paymentPanelToDriverParameter)
        .Field("permitEvents", &Self::permitEvents)
        .Action("UpdateButtonState", &Self::UpdateButtonState)
        .Action("TryOpenDocumentWindow", &Self::TryOpenDocumentWindow)
        .Action("TryCloseDocumentWindow", &Self::TryCloseDocumentWindow);
}

void DocumentHolderButton::UpdateButtonState() {
    documentButton->GetObject().SetActive(HasUnlockDocuments());
    // Without a visit the colours stay as they were.
    if (const PaymentData* visit = CurrentVisit()) {
        for (const PermitEventInvoker& invoker : permitEvents) invoker.InvokeEvent(visit->carSO->permitType);
    }
    // The flight to the driver moves the button and by default shrinks it, so both place and scale
    // are reset.
    documentButton->GetTransform().SetWorldPosition(GetTransform().WorldPosition());
    documentButton->GetTransform().SetLocalScale({1, 1});
}

void DocumentHolderButton::AnimateToDriver(Engine::Vec2 targetWorldPosition, Engine::Callback<> onFinishCallback) {
    // Here the callback runs before this method returns; otherwise it runs once the flight is
    // over.
    if (!HasUnlockDocuments()) return onFinishCallback();

    // Copies the callback, because the flight outlasts this call. The button is hidden before the
    // callback runs and stays so until UpdateButtonState.
    const auto arrive = [this, onFinishCallback] {
        documentButton->GetObject().SetActive(false);
        onFinishCallback();
    };
    paymentPanelToDriverParameter.Animate(documentButton->GetTransform(), targetWorldPosition, {this, arrive});
}

// Needs no check for documents when clicked, since the button is inactive without them. The two
// Try methods can be called without the button and check for themselves.
void DocumentHolderButton::ToggleDocumentWindow() {
    toggleOpenDocumentWindowChannel->RaiseEvent();
}

void DocumentHolderButton::TryOpenDocumentWindow() {
    if (HasUnlockDocuments()) openDocumentWindowChannel->RaiseEvent();
}

void DocumentHolderButton::TryCloseDocumentWindow() {
    if (HasUnlockDocuments()) closeDocumentWindowChannel->RaiseEvent();
}

void DocumentHolderButton::OnCreated() {
    documentButton->onClick.AddListener({this, &DocumentHolderButton::ToggleDocumentWindow});
}

}  // namespace Kelmor

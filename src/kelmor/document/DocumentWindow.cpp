/*
 * Keeps the window in step with the present visit: the activity channel refills the cards and sets
 * canOpen, and that flag then gates the opening and closing done here. The delayed calls share one
 * routine handle through Schedule, so at most one of them is waiting. OnInitialize ties the two
 * channels to the refill and to the inspect toggle, and OnDeInitialize unties them.
 */
#include "kelmor/document/DocumentWindow.h"

#include "engine/reflect/Type.h"
#include "kelmor/document/card/BaseDocumentCard.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/offense/inspection/DocumentInspectToggleUI.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "kelmor/ui/transition/WindowTransitionController.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentWindow);

void DocumentWindow::Describe(Engine::Type<DocumentWindow>& type) {
    type.Base<BaseWindow>()
        .Field("documentCards", &DocumentWindow::documentCards)
        .Required("inspectModeToggle", &DocumentWindow::inspectModeToggle)
        .Field("autoOpenDelay", &DocumentWindow::autoOpenDelay)
        .Field("autoCloseDelay", &DocumentWindow::autoCloseDelay)
        .Required("onStartActivityChannel", &DocumentWindow::onStartActivityChannel)
        .Required("onFineModeActiveChannel", &DocumentWindow::onFineModeActiveChannel)
        .Action("AutoOpenWindow", &DocumentWindow::AutoOpenWindow)
        .Action("AutoCloseWindow", &DocumentWindow::AutoCloseWindow);
}

void DocumentWindow::OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                                bool useTransition) {
    if (canOpen) BaseWindow::OpenWindow(std::move(closeCallback), std::move(onEndTransitionCallback), useTransition);
}

void DocumentWindow::CloseWindow(bool useTransition) {
    if (canOpen) BaseWindow::CloseWindow(useTransition);
}

void DocumentWindow::AutoOpenWindow() {
    // The flag is tested here before the wait and again in OpenWindow after it, since a refill in
    // between may change it.
    if (canOpen) Schedule(autoOpenDelay, {this, [this] { OpenWindow(nullptr, nullptr, true); }});
}

void DocumentWindow::AutoCloseWindow() {
    if (!canOpen) return;
    // A transition still running is stopped at once, not when the wait is over.
    if (transitionController) transitionController->ForceStopTransition();
    Schedule(autoCloseDelay, {this, [this] { CloseWindow(true); }});
}

void DocumentWindow::SetCurrentPaymentData() {
    const GameManager& game = GameManager::Instance();
    const PaymentData& visit = *game.GetCurrentPaymentData();
    for (const Engine::Ref<BaseDocumentCard>& card : documentCards) {
        // Filling comes before showing, so a card that turns visible already holds this visit's
        // values.
        card->SetData(visit);
        card->SetActive(card->ContainDocument(visit));
    }
    canOpen = game.playerDataManager->HasUnlockAnyDocument();
}

void DocumentWindow::UpdateInspectButtonInteractable() {
    // The button is off in just one case: an offense is active and a document is not.
    inspectModeToggle->ToggleEnableInspectButtonInteractable(OffenseManager::IsDocumentActive() ||
                                                             !OffenseManager::IsOffenseActive());
}

void DocumentWindow::OnInitialize() {
    onStartActivityChannel->RegisterListener({this, &DocumentWindow::SetCurrentPaymentData});
    onFineModeActiveChannel->RegisterListener({this, &DocumentWindow::UpdateInspectButtonInteractable});
}

void DocumentWindow::OnDeInitialize() {
    onStartActivityChannel->RemoveListener({this, &DocumentWindow::SetCurrentPaymentData});
    onFineModeActiveChannel->RemoveListener({this, &DocumentWindow::UpdateInspectButtonInteractable});
}

void DocumentWindow::Schedule(float delay, Engine::Callback<> action) {
    // Stopping the old routine is what lets a new request cancel a waiting one: with the default
    // 0.5 s, a close asked for 0.2 s after an open means that this open never runs.
    autoRoutine.Stop();
    autoRoutine = StartRoutine(Orvex::Utils::WaitRoutine(delay, std::move(action)));
}

}  // namespace Kelmor

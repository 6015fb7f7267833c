/*
 * Shows a verdict as a chain of timed steps: PrepareOpenWindow fades the window in, Hold waits,
 * and PrepareCloseWindow runs the caller's callback and fades it out. The show methods first hide
 * what the last verdict left, then fill in their own texts and enter that chain. The running fade,
 * the wait and the callback are kept as members, so a new verdict can cut the old chain short.
 */
#include "kelmor/offense/inspection/OffenseResultWindow.h"

#include <fmt/format.h>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseResultWindow);

void OffenseResultWindow::Describe(Engine::Type<OffenseResultWindow>& type) {
    using Self = OffenseResultWindow;
    type.Base<BaseWindow>()
        .Field("clickDriverChannel", &Self::clickDriverChannel)
        .Required("offenseText", &Self::offenseText)
        .Required("fineText", &Self::fineText)
        .Required("hasUnlockIndicator", &Self::hasUnlockIndicator)
        .Required("incorrectOffenseMessage", &Self::incorrectOffenseMessage)
        .Field("documentCorrectMessage", &Self::documentCorrectMessage)
        .Required("noCorrelationMessage", &Self::noCorrelationMessage)
        .Field("finesTextHelper", &Self::finesTextHelper)
        .Field("noDocumentText", &Self::noDocumentText)
        .Required("canvasGroup", &Self::canvasGroup)
        .Field("fadeInDuration", &Self::fadeInDuration)
        .Field("holdDuration", &Self::holdDuration)
        .Field("fadeOutDuration", &Self::fadeOutDuration);
}

void OffenseResultWindow::ShowResultOffense(const std::string& contentText, float fines, bool hasUnlock, bool isCorrect,
                                            Engine::Callback<> onVerdictEnd) {
    HideMessages();
    offenseText->SetText(contentText + "!");
    offenseText->GetObject().SetActive(isCorrect);
    fineText->SetText(fmt::format("{0} : Rb {1}", finesTextHelper.Text(), Engine::NumberText::General(fines)));
    // A correct verdict on an offence with a fine of 0 shows its text without the fine line.
    fineText->GetObject().SetActive(isCorrect && fines > 0);
    // An incorrect pair does not show this, even if its offence was proved earlier.
    hasUnlockIndicator->SetActive(isCorrect && hasUnlock);
    incorrectOffenseMessage->SetActive(!isCorrect);
    PrepareOpenWindow(std::move(onVerdictEnd));
}

void OffenseResultWindow::ShowResultNoCorrelation(Engine::Callback<> onVerdictEnd) {
    HideMessages();
    fineText->SetText("");
    noCorrelationMessage->SetActive(true);
    PrepareOpenWindow(std::move(onVerdictEnd));
}

void OffenseResultWindow::ShowResultNoDocument() {
    // Unlike the other two show methods, this one gives way to a window that is already open, so a
    // click on the driver cannot cut a verdict short.
    if (isOpened || !CheckCanOpenNoDocument()) return;
    HideMessages();
    offenseText->SetText(noDocumentText);
    offenseText->GetObject().SetActive(true);
    PrepareOpenWindow(nullptr);
}

// Three things must hold: the player has unlocked some document, a visit is under way, and that
// visit has no document. The visit is tested before it is read, since there may be none.
bool OffenseResultWindow::CheckCanOpenNoDocument() const {
    const GameManager& game = GameManager::Instance();
    const auto& visit = game.GetCurrentPaymentData();
    return game.playerDataManager->HasUnlockAnyDocument() && visit && !visit->HasAnyDocument();
}

void OffenseResultWindow::OnInitialize() {
    if (clickDriverChannel) clickDriverChannel->RegisterListener({this, &OffenseResultWindow::ShowResultNoDocument});
}

void OffenseResultWindow::OnDeInitialize() {
    if (clickDriverChannel) clickDriverChannel->RemoveListener({this, &OffenseResultWindow::ShowResultNoDocument});
}

void OffenseResultWindow::HideMessages() const {
    offenseText->GetObject().SetActive(false);
    fineText->GetObject().SetActive(false);
    hasUnlockIndicator->SetActive(false);
    incorrectOffenseMessage->SetActive(false);
    noCorrelationMessage->SetActive(false);
    // This message is wired as optional, unlike the others here, hence the check.
    if (documentCorrectMessage) documentCorrectMessage->SetActive(false);
}

void OffenseResultWindow::PrepareOpenWindow(Engine::Callback<> onVerdictEnd) {
    // What is left of the last verdict would close this one early.
    fade.Kill();
    hold.Stop();

    // Replaces the callback of the verdict before; if that one had not started to fade out, its
    // callback does not run.
    onClose = std::move(onVerdictEnd);
    // A verdict that interrupts another starts from invisible too, and not from the alpha that the
    // old fade had reached.
    canvasGroup->SetAlpha(0);
    fade = Engine::Tweens::Fade(*canvasGroup, 1, fadeInDuration).OnComplete({this, &OffenseResultWindow::Hold});
    OpenWindow();
}

// With the default durations the wait begins at 0.5 s and ends at 1.5 s, when the callback runs;
// the window closes at 2 s.
void OffenseResultWindow::Hold() {
    hold = StartRoutine(Orvex::Utils::WaitRoutine(holdDuration, {this, &OffenseResultWindow::PrepareCloseWindow}));
}

void OffenseResultWindow::PrepareCloseWindow() {
    // Runs before the fade and not after it, so the evidence is already let go while the verdict
    // is still fading.
    onClose();
    fade = Engine::Tweens::Fade(*canvasGroup, 0, fadeOutDuration).OnComplete({this, [this] { CloseWindow(); }});
}

}  // namespace Kelmor

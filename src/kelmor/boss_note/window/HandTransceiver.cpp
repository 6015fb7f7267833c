/*
 * Slides a handset between two places and turns a held button into a call. Initialize must run
 * first: it sets both places and adds the channel and language listeners that OnDestroyed removes.
 * A car's arrival sets isEnabled, which lets OnUpdate raise or drain the hold time; the fill curve
 * turns that time into progress, and at 1 StartDetain raises the channel. An outcome clears the
 * call and locks the button. isOpened changes when a slide ends, not when it starts.
 */
#include "kelmor/boss_note/window/HandTransceiver.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerTrigger.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(HandTransceiver);

void HandTransceiver::Describe(Engine::Type<HandTransceiver>& type) {
    using Self = HandTransceiver;
    type.Required("detainButton", &Self::detainButton)
        .Required("detainButtonEventTrigger", &Self::detainButtonEventTrigger)
        .Required("callProgressFillImage", &Self::callProgressFillImage)
        .Required("htStateText", &Self::htStateText)
        .Field("idleStateKey", &Self::idleStateKey)
        .Field("callingStateKey", &Self::callingStateKey)
        .Field("holdDuration", &Self::holdDuration)
        .Field("decayRate", &Self::decayRate)
        .Required("fillCurve", &Self::fillCurve)
        .Required("antenaAnimator", &Self::antenaAnimator)
        .Field("transitionDuration", &Self::transitionDuration)
        .Field("transitionEase", &Self::transitionEase)
        .Field("onHTStartOpenEvent", &Self::onHTStartOpenEvent)
        .Field("onHTStartCloseEvent", &Self::onHTStartCloseEvent)
        .Field("onHTOpenedEvent", &Self::onHTOpenedEvent)
        .Field("onHTClosedEvent", &Self::onHTClosedEvent)
        .Required("onClickDetainChannel", &Self::onClickDetainChannel)
        .Required("onCarReachBoothChannel", &Self::onCarReachBoothChannel)
        .Required("outcomeChannels", &Self::outcomeChannels)
        .Action("Open", &Self::Open)
        .Action("Close", &Self::Close)
        .Action("ToggleOpen", &Self::ToggleOpen)
        .Action("PutDown", &Self::PutDown)
        .Action("TryEnableDetainButton", &Self::TryEnableDetainButton)
        .Action("DisableDetainButton", &Self::DisableDetainButton)
        .Action("StartDetain", &Self::StartDetain)
        .Action("ResetState", &Self::ResetState)
        .Rule(&Self::CheckCallCanComplete);
}

void HandTransceiver::Initialize(const Engine::Transform& openPlace, const Engine::Transform& closePlace) {
    openPosition = &openPlace;
    closePosition = &closePlace;

    // These listeners are removed again by the same object and method pair in OnDestroyed, so a
    // listener added here needs its counterpart there.
    onCarReachBoothChannel->RegisterListener({this, &HandTransceiver::EnableDetainButton});
    for (const auto& channel : outcomeChannels) channel->RegisterListener({this, &HandTransceiver::OnOutcome});
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &HandTransceiver::RefreshStateText});
    detainButtonEventTrigger->On(Engine::PointerAction::Down).Add({this, [this](auto&) { isHoldingButton = true; }});
    detainButtonEventTrigger->On(Engine::PointerAction::Up).Add({this, [this](auto&) { isHoldingButton = false; }});
    // Needs closePosition, set above. It also fires onHTClosedEvent, so that event comes once
    // during setup, before any slide.
    CloseNoTransition();
}

void HandTransceiver::CloseNoTransition() {
    // Stop the routine before anything else, or a slide cut short could resume later and mark the
    // handset as open.
    transition.Stop();
    move.Kill();
    GetTransform().SetLocalPosition(closePosition->LocalPosition());
    UpdateStateText(false);
    FinishClosing();
}

void HandTransceiver::EnableDetainButton() {
    // Recorded even while the handset is shut, so that TryEnableDetainButton can bring the button
    // to life after it opens.
    isEnabled = true;
    if (!isOpened) return;
    detainButtonEventTrigger->SetEnabled(true);
    detainButton->SetInteractable(true);
    detainButton->SnapLook();
}

void HandTransceiver::TryEnableDetainButton() {
    if (isEnabled) EnableDetainButton();
}

void HandTransceiver::DisableDetainButton() {
    isEnabled = false;
    detainButtonEventTrigger->SetEnabled(false);
    detainButton->SetInteractable(false);
}

void HandTransceiver::StartDetain() {
    // The reset comes before the raise, so listeners find the call already cleared. As it also
    // clears isEnabled, OnUpdate stops counting and one hold cannot raise the channel twice.
    ResetState();
    onClickDetainChannel->RaiseEvent();
}

// Clears the state but leaves the button's own widgets as they are; DisableDetainButton is what
// locks those.
void HandTransceiver::ResetState() {
    isEnabled = isHoldingButton = false;
    currentHoldTime = 0;
    callProgressFillImage->SetFillAmount(0);
    UpdateStateText(false);
}

void HandTransceiver::OnUpdate() {
    if (isEnabled) UpdateHoldTime();
}

void HandTransceiver::OnDestroyed() {
    onCarReachBoothChannel->RemoveListener({this, &HandTransceiver::EnableDetainButton});
    for (const auto& channel : outcomeChannels) channel->RemoveListener({this, &HandTransceiver::OnOutcome});
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &HandTransceiver::RefreshStateText});
}

void HandTransceiver::StartSlide(bool open) {
    // A running slide wins over a new request, and an inactive object starts none.
    if (!transition.IsRunning() && GetObject().IsActive()) transition = StartRoutine(Slide(open));
}

Engine::Routine HandTransceiver::Slide(bool open) {
    (open ? onHTStartOpenEvent : onHTStartCloseEvent).Invoke();
    // The place is read once, at the start, so moving the marker during a slide has no effect on
    // it.
    const Engine::Vec2 place = (open ? openPosition : closePosition)->LocalPosition();
    move = Engine::Tweens::MoveLocal(GetTransform(), place, transitionDuration).SetEase(transitionEase);
    antenaAnimator->SetTrigger(open ? "Open" : "Close");

    co_await Orvex::AnimatorUtils::WaitAnimationFinish(antenaAnimator);
    // The antenna animation and the move can differ in length. Waiting for both means the slide
    // ends with the longer one.
    co_await Engine::Wait::Until([this] { return !move.IsActive(); });

    if (open) {
        isOpened = true;
        onHTOpenedEvent.Invoke();
    } else {
        FinishClosing();
    }
}

void HandTransceiver::FinishClosing() {
    // Until this point a closing handset still counts as open, so a hold goes on filling while it
    // slides away.
    isOpened = false;
    onHTClosedEvent.Invoke();
    Engine::Service<Engine::Pointer>().SendRelease(detainButton->GetObject());
    isHoldingButton = false;  // A hidden button hears no release.
}

void HandTransceiver::OnOutcome() {
    // The reset drops any half-made call, and the second call then locks the button until another
    // car arrives.
    ResetState();
    DisableDetainButton();
}

void HandTransceiver::UpdateHoldTime() {
    // Time fills at one second per second, and only when the handset is fully open. With a
    // decayRate of 1, holding for 0.9 s and letting go for 0.3 s leaves 0.6 s, which is 0.4 of a
    // 1.5 s hold.
    const float rate = isHoldingButton && isOpened ? 1 : -decayRate;
    // The clamp keeps the share passed to the curve between 0 and 1. It relies on holdDuration
    // being above 0, as does the division below.
    currentHoldTime = std::clamp(currentHoldTime + rate * Engine::Time::Delta(), 0.0f, holdDuration);
    SetCallProgress(fillCurve.Evaluate(currentHoldTime / holdDuration));
}

void HandTransceiver::SetCallProgress(float normalizedValue) {
    // Returns at once, because StartDetain has already emptied the fill image and drawing progress
    // here would fill it again.
    if (normalizedValue >= 1) return StartDetain();

    const float progress = std::max(normalizedValue, 0.0f);  // A curve may dip below its start.
    callProgressFillImage->SetFillAmount(progress);
    // The text is set only when progress leaves or returns to 0, not on every frame.
    if (isCalling != (progress > 0)) UpdateStateText(progress > 0);
}

void HandTransceiver::UpdateStateText(bool calling) {
    isCalling = calling;
    RefreshStateText();
}

// Also runs on a language change, which is why isCalling is kept: the right text can be fetched
// again without a new state.
void HandTransceiver::RefreshStateText() {
    htStateText->SetText((isCalling ? callingStateKey : idleStateKey).Text());
}

void HandTransceiver::CheckCallCanComplete(Engine::Findings& findings) const {
    if (holdDuration <= 0) findings.Error("'holdDuration' must be above 0", "holdDuration");
    // The hold time stops at holdDuration, so the curve is never read beyond 1 and its value there
    // decides whether a full hold gets through.
    if (fillCurve.Evaluate(1) < 1) findings.Error("'fillCurve' must end at 1, or no call gets through", "fillCurve");
}

}  // namespace Kelmor

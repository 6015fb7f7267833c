/*
 * Controls the seated Mara: whether she can be clicked, whether she is visible, when she coughs
 * and what face she makes. Visibility and clickability are stored apart and combined in
 * SetInteractable, so each can change without losing the other. Coughing depends on both and on a
 * chance that each day may set. Expressions are remembered one step back, which is what
 * ResetExpression relies on.
 */
#include "kelmor/environment/MaraTollBoothObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "kelmor/environment/interactable/RigInteractableObject.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/rig/RigAnimatorDisplay.h"
#include "orvex/rig/RigCharacterSkin.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(MaraTollBoothObject);

void MaraTollBoothObject::Describe(Engine::Type<MaraTollBoothObject>& type) {
    using Self = MaraTollBoothObject;
    type.Required("rigInteractableObject", &Self::rigInteractableObject)
        .Required("rigAnimationDisplay", &Self::rigAnimationDisplay)
        .Required("rigAnimator", &Self::rigAnimator)
        .Field("setActiveChannel", &Self::setActiveChannel)
        .Required("onDayStartChannel", &Self::onDayStartChannel)
        .Field("chanceCoughing", &Self::chanceCoughing)
        .Field("delayAnimation", &Self::delayAnimation)
        .Field("coughingParameter", &Self::coughingParameter)
        .Required("defaultSkin", &Self::defaultSkin)
        .Field("defaultExpression", &Self::defaultExpression)
        .Field("onShowMaraObject", &Self::onShowMaraObject)
        .Field("onHideMaraObject", &Self::onHideMaraObject)
        .Action("SetInteractable", &Self::SetInteractable)
        .Action("ShowMaraObject", &Self::ShowMaraObject)
        .Action("HideMaraObject", &Self::HideMaraObject)
        .Action("SetCoughingChance", [](Self& mara, float chance) { mara.SetCoughingChance(chance); })
        .Action("TryPlayCoughingAnimation", &Self::TryPlayCoughingAnimation)
        .Action("PlayCoughingAnimation", &Self::PlayCoughingAnimation)
        .Action("ChangeAnimation", &Self::ChangeAnimation)
        .Action("ChangeExpression", &Self::ChangeExpression)
        .Action("PreventChangeExpression", &Self::PreventChangeExpression)
        .Action("ResetExpression", &Self::ResetExpression)
        .Action("ShowPreviewSkin", &Self::ShowPreviewSkin);
}

void MaraTollBoothObject::OnCreated() {
    rigAnimationDisplay->Initialize(defaultSkin, "Idle");
    if (setActiveChannel) setActiveChannel->RegisterListener({this, &MaraTollBoothObject::SetInteractable});
    // SetCoughingChance is overloaded, so a lambda selects the version that takes a day.
    onDayStartChannel->RegisterListener({this, [this](const DaySO* daySO) { SetCoughingChance(daySO); }});
}

void MaraTollBoothObject::SetInteractable(bool isActive) {
    // The wish is stored even while she is hidden. Asking for true then passes false to the
    // object, and SetHidden applies the stored true once she is shown.
    isInteractableActive = isActive;
    rigInteractableObject->SetActive(isActive && !isHidden);
}

Engine::Tween MaraTollBoothObject::Fade(bool hide, float duration) {
    fade.Kill();  // A slower one would outlast this, and have the last word.
    // The flag flips when the tween starts and not when it ends, so she stops being clickable
    // while still fading out. The tween is returned so that a caller can add an easing.
    fade = rigAnimationDisplay->TweenFade(hide ? 0 : 1, duration).OnStart({this, [this, hide] { SetHidden(hide); }});
    return fade;
}

void MaraTollBoothObject::SetHidden(bool hidden) {
    (hidden ? onHideMaraObject : onShowMaraObject).Invoke();
    // Changes after the event, so a listener that asks IsHidden still gets the old answer. It must
    // change before SetInteractable, which reads it.
    isHidden = hidden;
    SetInteractable(isInteractableActive);
}

void MaraTollBoothObject::SetCoughingChance(const DaySO* daySO) {
    // Without a day the previous chance stays.
    if (daySO) SetCoughingChance(daySO->GetCoughingChance());
}

void MaraTollBoothObject::TryPlayCoughingAnimation() {
    // With a chance of 0.5, a draw of 0.3 coughs and one of 0.7 does not. Her state is checked
    // here only, not again after the delay.
    if (isHidden || !isInteractableActive || Engine::Random().Value() > chanceCoughing) return;
    if (delayAnimation <= 0) return PlayCoughingAnimation();
    StartRoutine(Orvex::Utils::WaitRoutine(delayAnimation, {this, &MaraTollBoothObject::PlayCoughingAnimation}));
}

void MaraTollBoothObject::ChangeAnimation(std::string_view animationParameter) {
    rigAnimator->SetTrigger(animationParameter);
}

void MaraTollBoothObject::ChangeExpression(std::string expression) {
    // Read before the new face is set, or there would be nothing to go back to. Going from "Idle"
    // to one face and then another leaves the first of them here, not "Idle".
    lastExpression = rigAnimationDisplay->GetCurrentShortExpression();
    rigAnimationDisplay->SetExpression(expression);
    currentExpression = std::move(expression);
}

void MaraTollBoothObject::PreventChangeExpression(float duration) {
    // The lock sits on the display, which others may use as well, and a routine lifts it after the
    // given time.
    rigAnimationDisplay->canChangeExpression = false;
    StartRoutine(
        Orvex::Utils::WaitRoutine(duration, {this, [this] { rigAnimationDisplay->canChangeExpression = true; }}));
}

void MaraTollBoothObject::ResetExpression() {
    // A face other than the one set last means that somebody else changed it, and lastExpression
    // is then out of date.
    const bool isStillOurs = rigAnimationDisplay->GetCurrentShortExpression() == currentExpression;
    rigAnimationDisplay->SetExpression(isStillOurs ? lastExpression : "Idle");
}

void MaraTollBoothObject::ShowPreviewSkin() {
    // Uses the authored expression in its short form, where OnCreated starts from "Idle".
    rigAnimationDisplay->Initialize(defaultSkin, Orvex::RigDisplay::GetShortExpression(defaultExpression));
}

}  // namespace Kelmor

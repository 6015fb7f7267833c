/*
 * Runs the cat's day as a chain of animations. Initialize puts her outside; a click starts
 * petting, which leads on to feeding if there is food, else to a random idle animation or straight
 * to sleep. Asleep, she lies on Mara's lap or elsewhere inside, where a click or the idle timer
 * starts the chain again. The onAnimation flag keeps two links from running at once, so a path
 * that sets it must end in FallAsleep or CancelAnimation. Money may lie beside her and is taken at
 * the first petting.
 */
#include "kelmor/environment/cat/CatAnimation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/dialog_system/balloon/DialogBalloonManager.h"
#include "kelmor/environment/MaraTollBoothObject.h"
#include "kelmor/environment/interactable/RigInteractableObject.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/monologue/MonologueEventChannelSO.h"
#include "kelmor/monologue/MonologueSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/rig/RigAnimationDisplay.h"
#include "orvex/utility/random/RandomEngine.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IVariableController.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

namespace {

// Even an instant change runs through a tween, just a short one, so showing and hiding have a
// single path.
constexpr float INSTANT_FADE_DURATION = 0.1f;  // seconds

/// None for a figure of another kind, which can neither fade nor blink.
Orvex::RigAnimationDisplay* AnimatedFigureOf(const RigInteractableObject& cat) {
    return dynamic_cast<Orvex::RigAnimationDisplay*>(&cat.GetRigDisplay());
}

}  // namespace

void CatCashSettings::Describe(Engine::Type<CatCashSettings>& type) {
    type.Required("cashSO", &CatCashSettings::cashSO)
        .Required("normalSprite", &CatCashSettings::normalSprite)
        .Required("selectedSprite", &CatCashSettings::selectedSprite);
}

ENGINE_REGISTER(CatAnimation);

void CatAnimation::Describe(Engine::Type<CatAnimation>& type) {
    type.Required("initializeChannel", &CatAnimation::initializeChannel)
        .Required("onAnimationStartChannel", &CatAnimation::onAnimationStartChannel)
        .Required("onAnimationFinishChannel", &CatAnimation::onAnimationFinishChannel)
        .Field("catMoveFromLapChannel", &CatAnimation::catMoveFromLapChannel)
        .Required("maraSittingReferenceSO", &CatAnimation::maraSittingReferenceSO)
        .Required("isCatExistVariable", &CatAnimation::isCatExistVariable)
        .Required("outsideCatInteractable", &CatAnimation::outsideCatInteractable)
        .Required("insideCatInteractable", &CatAnimation::insideCatInteractable)
        .Required("lapCatInteractable", &CatAnimation::lapCatInteractable)
        .Field("fadeDuration", &CatAnimation::fadeDuration)
        .Field("lapCatChance", &CatAnimation::lapCatChance)
        .Required("pettingAnimation", &CatAnimation::pettingAnimation)
        .Required("feedingAnimation", &CatAnimation::feedingAnimation)
        .Field("randomIdleAnimations", &CatAnimation::randomIdleAnimations)
        .Field("playRandomAnimationOnIdle", &CatAnimation::playRandomAnimationOnIdle)
        .Field("idleTime", &CatAnimation::idleTime)
        .Required("catFoodVariable", &CatAnimation::catFoodVariable)
        .Required("bowlRenderer", &CatAnimation::bowlRenderer)
        .Required("emptyBowlSprite", &CatAnimation::emptyBowlSprite)
        .Required("fullBowlSprite", &CatAnimation::fullBowlSprite)
        .Required("initializeCatMoneyChannel", &CatAnimation::initializeCatMoneyChannel)
        .Required("catCashChanceVariable", &CatAnimation::catCashChanceVariable)
        .Required("onTakeCatMoneyChannel", &CatAnimation::onTakeCatMoneyChannel)
        .Required("playCatMoneyMonologueChannel", &CatAnimation::playCatMoneyMonologueChannel)
        .Field("catMoneyMonologueList", &CatAnimation::catMoneyMonologueList)
        .Field("cashSettings", &CatAnimation::cashSettings)
        .Required("moneyRenderer", &CatAnimation::moneyRenderer)
        .Required("moneySelectedRenderer", &CatAnimation::moneySelectedRenderer)
        .Required("animateMoneyRenderer", &CatAnimation::animateMoneyRenderer)
        .Field("cashToMaraParameter", &CatAnimation::cashToMaraParameter)
        .Field("cashTargetReferenceSO", &CatAnimation::cashTargetReferenceSO)
        .Action("SetInteractable", &CatAnimation::SetInteractable)
        .Action("ChangeMaraAnimation", &CatAnimation::ChangeMaraAnimation)
        .Action("PreventMaraChangeExpression", &CatAnimation::PreventMaraChangeExpression)
        .Action("ResetMaraExpression", &CatAnimation::ResetMaraExpression);
}

void CatAnimation::OnCreated() {
    // The money first: where one channel serves for both, she then comes with it.
    initializeCatMoneyChannel->RegisterListener({this, &CatAnimation::InitializeCatMoney});
    // Wrapped in a lambda because a pointer to Initialize would not carry its default arguments.
    initializeChannel->RegisterListener({this, [this] { Initialize(); }});
    for (const auto& channel : catMoveFromLapChannel) channel->RegisterListener({this, &CatAnimation::MoveCatFromLap});
    // The hook hands over the variable that was applied, so both handlers compare its address with
    // their own before acting.
    Orvex::IVariableController::OnValueAppliedInRuntime().Add({this, &CatAnimation::UpdateBowlState});
    Orvex::IVariableController::OnValueAppliedInRuntime().Add({this, &CatAnimation::UpdateCatState});
    // One handler serves all three figures. It tells which of them was clicked from the state and
    // not from the event.
    for (const auto& cat : {outsideCatInteractable, insideCatInteractable, lapCatInteractable})
        cat->onClickEvent.AddListener({this, &CatAnimation::PlayPettingAnimation});
}

void CatAnimation::UpdateBowlState(Orvex::VariableSO& variable) {
    // Nothing here takes the flag back: once there has been food the bowl stays, even when the
    // amount returns to 0.
    if (&variable == catFoodVariable.Get() && catFoodVariable->GetIntValue() > 0) haveBowl = true;
}

void CatAnimation::UpdateCatState(Orvex::VariableSO& variable) {
    // A change of this variable starts her day afresh. It also replaces a waiting first petting
    // callback with an empty one.
    if (&variable == isCatExistVariable.Get()) Initialize();
}

void CatAnimation::Initialize(Engine::Callback<> callback, bool disableBlink) {
    // Old routines must stop before the state is reset, or a petting from before would finish into
    // the new day. The callback that was waiting is replaced without being called.
    CancelAnimation();
    onFinishFirstTimePettingAnimation = std::move(callback);
    isInteractable = true;

    SetRigInteractableBlink(*outsideCatInteractable, disableBlink);
    SetRigInteractable(*outsideCatInteractable, isCatExistVariable->GetBoolValue(), true, Fade::Instant);
    SetRigInteractable(*insideCatInteractable, false, false, Fade::Instant);
    SetRigInteractable(*lapCatInteractable, false, false, Fade::Instant);
    pettingAnimation.SetActiveRig(false);
    feedingAnimation.SetActiveRig(false);
    for (const CatAnimationSetting& idle : randomIdleAnimations) idle.SetActiveRig(false);

    // Called by hand, since food owned from the start may come without a change being reported.
    UpdateBowlState(*catFoodVariable);
    bowlRenderer->GetObject().SetActive(false);
    // Until this is cleared, the outside figure is the one that a petting hides and
    // SetInteractable switches.
    isFirstTimePettingAnimationPlaying = true;
    hasGiveFood = false;
    isSleepingOnLap = false;
    // Relies on InitializeCatMoney having made its choice. After GetCatMoney there is no cash
    // left, and nothing is shown.
    moneyRenderer->GetObject().SetActive(static_cast<bool>(catGetCash));
    animateMoneyRenderer->GetObject().SetActive(false);
}

void CatAnimation::SetInteractable(bool isActive) {
    isInteractable = isActive;
    // During an animation only the wish is stored; FallAsleep applies it when she lies down.
    if (onAnimation) return;
    (isFirstTimePettingAnimationPlaying ? *outsideCatInteractable : GetInsideInteractable()).SetActive(isActive);
}

// Shared start of petting, feeding and idle animations. Callers test onAnimation first, because
// this sets it without looking.
void CatAnimation::BeginAnimation() {
    onAnimation = true;
    StopIdleTimer();
}

void CatAnimation::CancelAnimation() {
    // The waiting routine goes first, so that its finish callback cannot start the next link of
    // the chain.
    StopAllRoutines();
    for (const Engine::Tween& fade : {pettingFadeTween, feedingFadeTween, idleFadeTween}) fade.Kill();
    onAnimation = false;
    // Of the animations only petting hides Mara and announces a start, so only petting has
    // something to undo. Without this she would stay hidden.
    if (isPetting) EndPetting(INSTANT_FADE_DURATION);
}

void CatAnimation::PlayPettingAnimation() {
    if (onAnimation) return;
    BeginAnimation();
    isPetting = true;
    SeatedMara().HideMaraObject(fadeDuration);
    // The member keeps its value until FinishPettingAnimation, which uses it to tell the first
    // petting from later ones.
    const bool isFirst = isFirstTimePettingAnimationPlaying;
    // The clicked figure stops being clickable at once and fades out while the petting animation
    // fades in.
    SetRigInteractable(isFirst ? *outsideCatInteractable : GetInsideInteractable(), false, false, Fade::Slow);
    SetRigInteractableBlink(*outsideCatInteractable, true);
    pettingAnimation.PlayAnimation(pettingFadeTween, fadeDuration);
    // This also decides haveFood, which FinishPettingAnimation reads to choose what follows.
    FadeInBowl();
    onAnimationStartChannel->RaiseEvent();
    StartRoutine(pettingAnimation.WaitAnimationFinish({this, &CatAnimation::FinishPettingAnimation}));

    if (!isFirst) return;
    // Money is collected only at the first petting of the day. The chance for the next money then
    // starts from the configured figure, and later pettings add to it.
    GetCatMoney();
    catCashChanceVariable->SetValue(GameConfigurationSO::GetCatRandomMoneyChance());
}

void CatAnimation::FinishPettingAnimation() {
    // Mara has to be back before FallAsleep, which asks whether she is hidden when it chooses the
    // lap.
    EndPetting(fadeDuration);
    // The flag is cleared only after this line, as it selects between the waiting callback and a
    // higher chance of money.
    isFirstTimePettingAnimationPlaying ? onFinishFirstTimePettingAnimation() : RaiseCatMoneyChance();
    isFirstTimePettingAnimationPlaying = false;
    // Feeding and idle animations both return at once while this is set, so it must be cleared
    // before either is called.
    onAnimation = false;

    if (haveFood) return PlayFeedingAnimation();
    bowlRenderer->SetSprite(emptyBowlSprite);
    pettingAnimation.HideAnimation(pettingFadeTween, fadeDuration);
    // With an empty list PlayRandomIdleAnimation would return without doing anything, and no cat
    // would appear, so she goes to sleep directly.
    randomIdleAnimations.empty() ? FallAsleep() : PlayRandomIdleAnimation();
}

// Both the normal end and a cancelled petting come through here, which matches the start event
// with a finish event either way.
void CatAnimation::EndPetting(float maraFadeDuration) {
    isPetting = false;
    SeatedMara().ShowMaraObject(maraFadeDuration);
    onAnimationFinishChannel->RaiseEvent();
}

void CatAnimation::PlayFeedingAnimation() {
    if (onAnimation) return;
    BeginAnimation();
    catFoodVariable->DecreaseValue();
    // Keeps FadeInBowl from looking for food again, so she eats at most once between two calls of
    // Initialize, however much is left.
    hasGiveFood = true;
    haveFood = false;
    pettingAnimation.HideAnimation(pettingFadeTween, fadeDuration);
    feedingAnimation.PlayAnimation(feedingFadeTween, fadeDuration);
    StartRoutine(feedingAnimation.WaitAnimationFinish({this, &CatAnimation::FinishFeedingAnimation}));
}

void CatAnimation::FinishFeedingAnimation() {
    // The bowl was shown full by FadeInBowl and stays so until she has eaten.
    bowlRenderer->SetSprite(emptyBowlSprite);
    feedingAnimation.HideAnimation(feedingFadeTween, fadeDuration);
    // The onAnimation flag is still set here; FallAsleep does not test it and clears it at the
    // end.
    FallAsleep();
}

void CatAnimation::PlayRandomIdleAnimation() {
    if (onAnimation || randomIdleAnimations.empty()) return;
    BeginAnimation();
    // After petting neither sleeping figure is active and there is nothing to fade. When the idle
    // timer calls, she is asleep and has to make way.
    if (GetInsideInteractable().IsActive()) SetRigInteractable(GetInsideInteractable(), false, false, Fade::Slow);

    const CatAnimationSetting& idle = Engine::Random().Pick(randomIdleAnimations);
    idle.PlayAnimation(idleFadeTween, fadeDuration);
    // The closure refers to the element in the list and not to a copy, so the list must not change
    // while the animation is awaited.
    const auto finish = [this, &idle] {
        idle.HideAnimation(idleFadeTween, fadeDuration);
        FallAsleep();
    };
    StartRoutine(idle.WaitAnimationFinish({this, finish}));
}

void CatAnimation::FallAsleep() {
    // The place is drawn first, because GetInsideInteractable depends on it. The figure used
    // before must already be fading out, or two cats could be seen after a change of place.
    RandomizeCatInside();
    SetRigInteractable(GetInsideInteractable(), true, isInteractable, Fade::Slow);
    onAnimation = false;
    StartIdleTimer();
}

void CatAnimation::RandomizeCatInside() {
    // A hidden Mara has no lap to offer, and then no number is drawn. With a chance of 0.3, a draw
    // of 0.2 puts the cat on the lap and 0.5 does not.
    isSleepingOnLap = !SeatedMara().IsHidden() && Engine::Random().Value() <= lapCatChance;
}

void CatAnimation::MoveCatFromLap() {
    // The flag is cleared even when the rest is skipped. During an animation no sleeping cat needs
    // moving, and FallAsleep draws a new place afterwards.
    if (!std::exchange(isSleepingOnLap, false) || onAnimation) return;
    SetRigInteractable(*lapCatInteractable, false, false, Fade::Slow);
    SetRigInteractable(*insideCatInteractable, true, isInteractable, Fade::Slow);
}

void CatAnimation::FadeInBowl() {
    // Once she has been fed this is skipped, and haveFood keeps the false that
    // PlayFeedingAnimation gave it.
    if (!hasGiveFood) haveFood = catFoodVariable->GetIntValue() > 0;
    bowlRenderer->SetSprite(haveFood ? fullBowlSprite : emptyBowlSprite);
    // Only a bowl that was hidden starts transparent; one already in view would otherwise blink
    // out and fade in again.
    if (!bowlRenderer->GetObject().IsActiveSelf()) bowlRenderer->SetAlpha(0);
    bowlRenderer->GetObject().SetActive(haveBowl);
    Engine::Tweens::Fade(*bowlRenderer, 1, fadeDuration);
}

void CatAnimation::InitializeCatMoney() {
    catGetCash = nullptr;
    // With a chance of 0.25, a draw of 0.1 brings money and 0.25 does not. A chance of 0 never
    // does.
    if (Engine::Random().Value() >= catCashChanceVariable->GetFloatValue()) return;
    catGetCash = GameConfigurationSO::GetCatRandomMoney();

    const auto look =
        std::ranges::find_if(cashSettings, [this](const auto& of) { return of.IsMatchCash(catGetCash.Get()); });
    // Cash without an entry in the settings has no pictures, so the sprites, the chance and the
    // monologue are left as they are.
    if (look == cashSettings.end()) return;
    moneyRenderer->SetSprite(look->normalSprite);
    moneySelectedRenderer->SetSprite(look->selectedSprite);
    moneyRenderer->GetObject().SetActive(true);
    animateMoneyRenderer->GetObject().SetActive(false);
    // Once money is laid out the chance falls to zero; the first petting sets it anew.
    catCashChanceVariable->SetValue(0);
    if (catMoneyMonologueList.empty()) return;
    playCatMoneyMonologueChannel->RaiseEvent(
        Orvex::RandomEngine::SelectRandomItem(catMoneyMonologueList, "CatMonologue", true).Get());
}

void CatAnimation::GetCatMoney() {
    if (!catGetCash) return;
    // The amount is announced before the flight begins, so it does not depend on the animation
    // reaching its end.
    onTakeCatMoneyChannel->RaiseEvent(static_cast<int>(catGetCash->value));

    Engine::Transform& flying = animateMoneyRenderer->GetTransform();
    // The flying picture takes over the sprite, place and size of the resting one, so that the
    // change between them does not show.
    animateMoneyRenderer->SetSprite(moneyRenderer->GetSprite());
    flying.SetWorldPosition(moneyRenderer->GetTransform().WorldPosition());
    flying.SetLocalScale(moneyRenderer->GetTransform().LocalScale());
    flying.GetObject().SetActive(true);

    const auto* target = cashTargetReferenceSO ? cashTargetReferenceSO->GetComponent<Engine::Transform>() : nullptr;
    // Without a target, or if its reference has no component, the money flies to Mara herself.
    if (!target) target = &SeatedMara().GetTransform();
    cashToMaraParameter.Animate(flying, target->WorldPosition(),
                                {&flying, [&flying] { flying.GetObject().SetActive(false); }});

    moneyRenderer->GetObject().SetActive(false);
    // Forgetting the cash makes a second call do nothing.
    catGetCash = nullptr;
}

void CatAnimation::RaiseCatMoneyChance() {
    // Pettings after the first raise the chance until it has reached the limit; from then on it is
    // left alone.
    if (catCashChanceVariable->GetFloatValue() < GameConfigurationSO::GetCatMoneyMaxChance())
        catCashChanceVariable->AddValue(GameConfigurationSO::GetCatMoneyIncrementChance());
}

void CatAnimation::StartIdleTimer() {
    // FallAsleep calls this each time she lies down, so the wait is counted from then.
    if (playRandomAnimationOnIdle) idleTime.Start({}, {this, &CatAnimation::PlayRandomIdleAnimation});
}

void CatAnimation::UpdateIdleTimer() {
    // Time that does not qualify is simply not counted: the timer pauses and goes on from where it
    // was.
    if (playRandomAnimationOnIdle && isInteractable && !onAnimation && IsCatSleepingInside())
        idleTime.Update(Engine::Time::Delta());
}

void CatAnimation::ChangeMaraAnimation(std::string_view animationParameter) {
    // A request made while a dialog plays is dropped and not repeated afterwards.
    if (!DialogBalloonManager::IsPlayingDialog()) SeatedMara().ChangeAnimation(animationParameter);
}

void CatAnimation::PreventMaraChangeExpression(float duration) {
    if (DialogBalloonManager::IsPlayingDialog()) return;
    // The idle expression is set before changes are blocked, so that it is the one held for the
    // duration.
    SeatedMara().ChangeExpression("Idle");
    SeatedMara().PreventChangeExpression(duration);
}

void CatAnimation::ResetMaraExpression() {
    SeatedMara().ResetExpression();
}

RigInteractableObject& CatAnimation::GetInsideInteractable() const {
    return isSleepingOnLap ? *lapCatInteractable : *insideCatInteractable;
}

bool CatAnimation::IsCatSleepingInside() const {
    return insideCatInteractable->IsActive() || lapCatInteractable->IsActive();
}

// Being seen and being clickable are separate: FallAsleep can show her while clicks are off.
void CatAnimation::SetRigInteractable(RigInteractableObject& cat, bool isActive, bool isClickable, Fade fade) {
    if (Orvex::RigAnimationDisplay* figure = AnimatedFigureOf(cat)) {
        // The figure must be on before it can fade in. When fading out it stays on until the tween
        // completes.
        if (isActive) figure->SetActiveRig(true);
        Engine::Tween& tween = catFadeTweens[&cat];
        tween.Kill();  // An older fade would end by showing or hiding her again.
        tween = figure->TweenFade(isActive ? 1 : 0, fade == Fade::Instant ? INSTANT_FADE_DURATION : fadeDuration)
                    .OnComplete({figure, [figure, isActive] { figure->SetActiveRig(isActive); }});
    } else {
        cat.GetObject().SetActive(isActive);
    }
    // Clicks change at once and do not wait for the fade, so a cat on her way out cannot be
    // petted.
    cat.SetActive(isClickable);
}

void CatAnimation::SetRigInteractableBlink(RigInteractableObject& cat, bool isDisabled) {
    if (Orvex::RigAnimationDisplay* figure = AnimatedFigureOf(cat)) {
        figure->disableBlinkRoutine = isDisabled;
        // A blink under way is stopped whichever way the flag was set.
        figure->StopBlink();
    }
}

MaraTollBoothObject& CatAnimation::SeatedMara() {
    // Looked up at first use and then kept. The reference must have its component by that time,
    // since the result is used without a check.
    if (!maraTollBooth) maraTollBooth = maraSittingReferenceSO->GetComponent<MaraTollBoothObject>();
    return *maraTollBooth;
}

}  // namespace Kelmor

/*
 * Plays an actor through a portrait that is used again for other conversations: Setup binds it,
 * Show and Hide fade it, and Unsetup blanks it for the next use. Both directions share one tween
 * and one waiting callback, and isHiding tells FinishFade which way the fade went. With haveVisual
 * off, the focus, animation and showing steps do nothing to the figure, but callbacks still run,
 * so a conversation goes on without it.
 */
#include "kelmor/dialog_system/actor/DialogActor.h"

#include <cmath>

#include "engine/conversation/Speaker.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "kelmor/dialog_system/DialogSubtitlePanel.h"
#include "orvex/rig/RigCharacterDisplay.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

using Engine::Callback;

ENGINE_REGISTER(DialogActor);

void DialogActor::Describe(Engine::Type<DialogActor>& type) {
    type.Required("dialogConfiguration", &DialogActor::dialogConfiguration)
        .Required("canvasGroup", &DialogActor::canvasGroup)
        .Required("rigCharacterDisplay", &DialogActor::rigCharacterDisplay);
}

void DialogActor::Setup(const IDialogCharacter* character, const Engine::DialogueRecord& actor, DialogSkin skin) {
    isOnScreen = false;
    DialogueActor().SetActorName(actor.name);
    // Both switches are read before the shorter Setup, which relies on haveVisual.
    haveVisual = ReadSwitch(actor, "haveVisual");
    showName = ReadSwitch(actor, "showName");
    if (haveVisual && !(character && character->GetCharacterSkeleton(skin))) {
        Orvex::DebugManager::LogWarning(fmt::format("the actor '{}' has no character with a figure", actor.name), this);
        // Turned off so that later calls don't animate or colour a figure that was never set up.
        haveVisual = false;
    }
    if (haveVisual && !showName) {
        Orvex::DebugManager::Log("Actor " + GetObject().Name() + " have visual but not show name. it is intentional ?");
    }
    Setup(character, skin);
}

void DialogActor::Setup(const IDialogCharacter* character, DialogSkin skin) {
    dialogCharacter = character;
    // An inactive figure is what makes the next Show treat the portrait as away, and the alpha of
    // 0 below is where that fade starts.
    CharacterObject().SetActive(false);
    if (haveVisual && character) rigCharacterDisplay->Setup(character->GetCharacterSkeleton(skin), "Idle");
    OnUnfocus();
    canvasGroup->SetAlpha(0);
}

void DialogActor::Unsetup() {
    fade.Kill();
    // Dropped without being run, unlike in FadeTo, because whoever waited belongs to the
    // conversation that is over.
    afterFade = nullptr;
    isHiding = false;
    CharacterObject().SetActive(false);
    CharacterObject().SetParent(&GetObject(), false);
    DialogueActor().SetActorName("");
}

// A missing field counts as true, and only "false", in any case of letters, turns a switch off.
// "False" gives false, while "no" logs a warning and gives true.
bool DialogActor::ReadSwitch(const Engine::DialogueRecord& actor, std::string_view field) const {
    const Engine::DialogueField* found = actor.FindField(field);
    const std::string text = found ? Engine::Utf8::ToLower(found->value) : "true";
    if (text != "true" && text != "false") {
        Orvex::DebugManager::LogWarning(fmt::format("'{}' of '{}' is neither true nor false", field, actor.name), this);
    }
    return text != "false";
}

const std::string& DialogActor::ActorName() const {
    return DialogueActor().ActorName();
}

void DialogActor::SetPosition(float xPosition, float yPosition) {
    GetTransform().SetAnchoredPosition({xPosition, yPosition});
}

void DialogActor::SetOrientation(DialogCharacterPosition side) {
    position = side;
    Engine::Transform& figure = CharacterObject().GetTransform();
    // The absolute value keeps repeated calls from flipping the figure back: a scale of -0.8
    // becomes 0.8 on the left and -0.8 again on the right.
    const float width = std::abs(figure.LocalScale().x);
    figure.SetLocalScale({side == DialogCharacterPosition::LEFT ? width : -width, figure.LocalScale().y});
}

void DialogActor::Show(DialogSubtitlePanel& subtitlePanel, Callback<> callback) {
    subtitlePanel.PlayShowAnimation();
    Show(std::move(callback));
}

void DialogActor::Show(Callback<> callback) {
    // Gives the focused look even if no fade follows, but leaves isFocused to Focus and Unfocus.
    OnFocus();
    // A portrait on its way out counts as away, so Show can turn it round. One still fading in
    // does not, so a second Show calls back at once and lets the fade run on.
    const bool isAway = !CharacterObject().IsActiveSelf() || isHiding;
    if (!isAway || !haveVisual || forceHidden) return callback();
    isHiding = false;
    CharacterObject().SetActive(true);
    FadeTo(1, std::move(callback));
}

// There is no shortcut here: even a portrait that was never shown runs the whole fade, and its
// callback waits for it.
void DialogActor::Hide(Callback<> callback) {
    isHiding = true;
    FadeTo(0, std::move(callback));
}

// Whoever waited for a fade that this one replaces need wait no longer.
void DialogActor::FadeTo(float alpha, Callback<> callback) {
    fade.Kill();
    fade = Engine::Tweens::Fade(*canvasGroup, alpha, dialogConfiguration->actorFadeDuration)
               .OnComplete({this, &DialogActor::FinishFade});
    // The new callback is stored before the old one runs, so an old one that starts a fade itself
    // doesn't have its own callback overwritten afterwards.
    std::exchange(afterFade, std::move(callback))();
}

void DialogActor::FinishFade() {
    // Reads the direction and resets it together. isOnScreen therefore turns true only when a fade
    // in has ended, not when it starts.
    isOnScreen = !std::exchange(isHiding, false);
    CharacterObject().SetActive(isOnScreen);
    // Emptied before the call, because the callback may start another fade that stores its own.
    std::exchange(afterFade, nullptr)();
}

void DialogActor::Focus() {
    isFocused = true;
    OnFocus();
}

void DialogActor::Unfocus() {
    isFocused = false;
    OnUnfocus();
}

void DialogActor::OnFocus() {
    if (!haveVisual) return;
    rigCharacterDisplay->FreezeCharacter(false);
    // The colour is picked at the moment of focus; a change in skipping shows at the next one.
    rigCharacterDisplay->SetColor(DialogManager::IsSkippingDialogue() ? dialogConfiguration->skipColor : Engine::WHITE);
    onFocus.Raise(*this);
    GetObject().MoveToFront();
}

void DialogActor::OnUnfocus() {
    if (!haveVisual) return;
    rigCharacterDisplay->FreezeCharacter(true);
    rigCharacterDisplay->SetColor(dialogConfiguration->unfocusColor);
}

void DialogActor::PlayAnimation(DialogExpression expression) {
    PlayAnimation(Engine::EnumName(expression));
}

void DialogActor::PlayAnimation(std::string_view expression) {
    if (haveVisual) rigCharacterDisplay->StartAnimation(expression);
}

Engine::Object& DialogActor::CharacterObject() const {
    return rigCharacterDisplay->GetObject();
}

Engine::Speaker& DialogActor::DialogueActor() const {
    return *Engine::Ref<Engine::Speaker>(GetComponent<Engine::Speaker>());
}

}  // namespace Kelmor

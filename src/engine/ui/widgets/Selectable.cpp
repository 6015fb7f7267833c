/*
 * Works out the state a control is in and fades its tint, scale and offset to the look of that
 * state. Pointer, selection, group and parent changes end in FollowState, which starts a fade only
 * if CurrentState has a new answer; OnUpdate then carries the fade on. `applied` holds what is on
 * show at the moment, so a fade that is cut short continues from there. `state` is the real state
 * and `shownState` the one whose look is used; they differ after ForceLook.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Selectable);

void ControlLook::Describe(Type<ControlLook>& type) {
    type.Field("tint", &ControlLook::tint)
        .Field("sprite", &ControlLook::sprite)
        .Field("scale", &ControlLook::scale)
        .Field("offset", &ControlLook::offset);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("graphic", &Selectable::graphic)
        .Field("body", &Selectable::body)
        .Field("normal", &Selectable::normal)
        .Field("hovered", &Selectable::hovered)
        .Field("pressed", &Selectable::pressed)
        .Field("selected", &Selectable::selected)
        .Field("disabled", &Selectable::disabled)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("onHover", &Selectable::onHover)
        .Field("onPress", &Selectable::onPress)
        .Field("onLockedPress", &Selectable::onLockedPress)
        .Action("SetInteractable", &Selectable::SetInteractable)
        .Action("Select", &Selectable::Select)
        .Action("Deselect", &Selectable::Deselect)
        .Action("ForceLook", &Selectable::ForceLook)
        .Action("KeepSelectedLook", &Selectable::KeepSelectedLook);
}

void Selectable::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    if (!interactable) Deselect();
    // Deselect does nothing for a control that is not selected, so the look is brought up to date
    // here in any case.
    FollowState();
}

bool Selectable::CanInteract() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::Select() {
    Service<Selection>().Select(&GetObject());
}

void Selectable::Deselect() {
    if (IsSelected()) Service<Selection>().Clear();
}

void Selectable::SnapLook() {
    // Stored first, so that a later FollowState sees no change and starts no fade.
    state = CurrentState();
    ForceLook(state);
}

void Selectable::ForceLook(ControlState forced) {
    // Leaves `state` alone: a normal control forced to look pressed stays so until, say, the
    // pointer enters it.
    FadeTo(forced);
    SetFadeProgress(1);
}

void Selectable::KeepSelectedLook(bool keep) {
    keepsSelectedLook = keep;
    FollowState();
}

void Selectable::OnCreated() {
    if (!graphic) graphic = (body ? body->GetObject() : GetObject()).GetComponent<Graphic>();
}

void Selectable::OnEnabled() {
    CanvasGroup::OnInteractionChanged().Add({this, &Selectable::OnGroupChanged});
    // The pointer may have come or gone while the control was disabled, so it is asked afresh.
    isHovered = Service<Pointer>().IsOver(GetObject());
    SnapLook();
}

void Selectable::OnDisabled() {
    CanvasGroup::OnInteractionChanged().Remove({this, &Selectable::OnGroupChanged});
    isHovered = isPressed = false;
    Deselect();
    // Snapped, because a fade would need further calls of OnUpdate to finish.
    SnapLook();
}

void Selectable::OnUpdate() {
    // At the default 0.08 s and 60 frames a second each frame adds about 0.21, so a fade takes
    // five frames. A duration of zero jumps to the end instead of dividing by it.
    if (fadeProgress < 1) SetFadeProgress(fadeDuration > 0 ? fadeProgress + Time::UnscaledDelta() / fadeDuration : 1);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    // Noted even while locked, so that the control looks hovered as soon as it is unlocked under
    // the pointer.
    isHovered = true;
    FollowState();
    if (CanInteract()) onHover.Invoke();
}

void Selectable::OnPointerExit(PointerEvent&) {
    isHovered = false;
    FollowState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    // Looks at the control's own flag only; a press on one that is locked by a canvas group ends
    // at the next line without this event.
    if (event.IsLeftButton() && !interactable) return onLockedPress.Invoke();
    if (!Accepts(event)) return;
    // Set before selecting, so that a FollowState caused by the selection already finds the
    // control pressed.
    isPressed = true;
    if (navigation != Navigation::None) Select();
    FollowState();
    onPress.Invoke();
}

void Selectable::OnPointerUp(PointerEvent& event) {
    // Does not ask CanInteract: a control locked while it is held must still let go of
    // `isPressed`.
    if (!event.IsLeftButton()) return;
    isPressed = false;
    FollowState();
}

bool Selectable::IsSelected() const {
    return Service<Selection>().Current() == &GetObject();
}

ControlState Selectable::CurrentState() const {
    // The order of these tests is the priority. A selected control under the pointer looks
    // hovered, unless KeepSelectedLook is on, and a press shows even then.
    if (!IsActiveAndEnabled()) return ControlState::Normal;
    if (!CanInteract()) return ControlState::Disabled;
    if (isPressed) return ControlState::Pressed;
    if (keepsSelectedLook) return ControlState::Selected;
    if (isHovered) return ControlState::Hovered;
    return IsSelected() ? ControlState::Selected : ControlState::Normal;
}

const ControlLook& Selectable::LookOf(ControlState of) const {
    switch (of) {
        case ControlState::Hovered: return hovered;
        case ControlState::Pressed: return pressed;
        case ControlState::Selected: return selected;
        case ControlState::Disabled: return disabled;
        default: return normal;
    }
}

void Selectable::FollowState() {
    const ControlState now = CurrentState();
    if (std::exchange(state, now) != now) FadeTo(now);
}

void Selectable::FadeTo(ControlState target) {
    shownState = target;
    // Starts from what is on show, not from the old state's look, so that turning back halfway
    // makes no jump.
    fadeStart = applied;
    fadeProgress = 0;
    // Without sprites of its own it leaves the image's override to others.
    const Ref<Sprite>& sprite = LookOf(target).sprite;
    // A sprite cannot be blended, so it changes when the fade starts. The image is touched only if
    // the sprite differs from the one last applied.
    if (auto* image = dynamic_cast<Image*>(graphic.Get()); image && std::exchange(applied.sprite, sprite) != sprite) {
        image->SetOverrideSprite(sprite.Get());
    }
}

void Selectable::SetFadeProgress(float progress) {
    fadeProgress = Clamp01(progress);
    const ControlLook& target = LookOf(shownState);
    applied.tint = Lerp(fadeStart.tint, target.tint, fadeProgress);
    if (graphic) graphic->SetStateTint(applied.tint);
    // std::lerp yields exactly the target at 1, so a fade back to a scale of 1 ends on the very
    // value that MoveBody compares with.
    MoveBody(std::lerp(fadeStart.scale, target.scale, fadeProgress),
             Lerp(fadeStart.offset, target.offset, fadeProgress));
}

// Touches the pose only as far as the looks differ in it, so that tweens and layouts may have the rest.
void Selectable::MoveBody(float scale, Vec2 offset) {
    Transform& transform = body ? *body : GetTransform();
    if (scale != applied.scale) {
        // The rest scale is noted only on leaving 1, since in mid-fade the transform holds a
        // scaled value. A rest scale of 2 under a look of 0.9 becomes 1.8 and returns to 2.
        if (applied.scale == 1) restScale = transform.LocalScale();
        transform.SetLocalScale(restScale * scale);
        applied.scale = scale;
    }
    if (offset != applied.offset) {
        // The rest position is noted in the same way, only on leaving a zero offset; otherwise the
        // offsets would add up.
        if (applied.offset == Vec2()) restPosition = transform.AnchoredPosition();
        transform.SetAnchoredPosition(restPosition + offset);
        applied.offset = offset;
    }
}

}  // namespace Engine

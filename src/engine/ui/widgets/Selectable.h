#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Selection.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Sprite;

enum class ControlState { Normal, Hovered, Pressed, Selected, Disabled };

/// How a control looks in one of its states.
struct ControlLook {
    static void Describe(Type<ControlLook>& type);

    Color tint;
    Ref<Sprite> sprite;  // None leaves the image its own.
    float scale = 1;
    Vec2 offset;
};

/// The base of the controls: it follows the pointer with its looks, and takes the UI selection when pressed. One that
/// is not interactable looks locked and swallows the pointer; one that is disabled looks normal and hears nothing.
class Selectable : public Component, public HoverHandler, public PressHandler, public SelectionHandler {
public:
    enum class Navigation { Automatic, None };

    static void Describe(Type<Selectable>& type);

    /// Its own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    /// Whether it is also active and enabled, and no canvas group locks it.
    bool CanInteract() const;

    /// With `None` a press does not select it.
    Navigation GetNavigation() const { return navigation; }
    void Select();
    /// Clears the UI selection if this is it.
    void Deselect();

    /// The state whose look it has, or is fading to.
    ControlState ShownState() const { return shownState; }
    /// Takes on the look of its state without a fade.
    void SnapLook();
    /// Takes on a look at once, and keeps it until its state next changes.
    void ForceLook(ControlState state);
    /// Looks selected wherever the pointer and the selection go, unless it is locked.
    void KeepSelectedLook(bool keep);

protected:
    /// A control is worked with the left button or a finger.
    bool Accepts(const PointerEvent& event) const { return event.IsLeftButton() && CanInteract(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { FollowState(); }
    void OnUpdate() override;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPressTaken(PointerEvent& event) override { Selectable::OnPointerUp(event); }
    void OnSelected() override { FollowState(); }
    void OnDeselected() override { FollowState(); }

private:
    bool IsSelected() const;
    ControlState CurrentState() const;
    const ControlLook& LookOf(ControlState of) const;
    void OnGroupChanged(CanvasGroup&) { FollowState(); }
    void FollowState();
    void FadeTo(ControlState target);
    void SetFadeProgress(float progress);
    void MoveBody(float scale, Vec2 offset);

    bool interactable = true;
    Navigation navigation = Navigation::Automatic;
    Ref<Graphic> graphic;
    Ref<Transform> body;
    ControlLook normal;
    ControlLook hovered{.tint = {0.92f, 0.92f, 0.92f}};
    ControlLook pressed{.tint = {0.76f, 0.76f, 0.76f}};
    ControlLook selected;
    ControlLook disabled{.tint = {0.62f, 0.62f, 0.62f}};
    float fadeDuration = 0.08f;  // unscaled seconds
    WiredEvent onHover, onPress, onLockedPress;

    bool isHovered = false;
    bool isPressed = false;
    bool keepsSelectedLook = false;
    ControlState state = ControlState::Normal;
    ControlState shownState = ControlState::Normal;
    ControlLook fadeStart, applied;
    float fadeProgress = 1;
    Vec2 restScale, restPosition;  // Of the body, noted whenever a look begins to change them.
};

}  // namespace Engine

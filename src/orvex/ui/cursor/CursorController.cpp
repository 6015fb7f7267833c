/*
 * A drawn cursor follows the pointer while channels choose its state. Their listeners go through
 * Switch to SetCursor, which records the state and, if the cursor is visible, turns on the
 * matching picture in the current set. Rotation blocks hover and click while it lasts, and a click
 * blocks hover. Visibility is held in a shared service instead of the component, so it can be set
 * before a controller exists.
 */
#include "orvex/ui/cursor/CursorController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Transform.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Orvex {
namespace {

struct Statics {
    Engine::Ref<CursorController> cursorController;
    bool isVisible = false;
};

Statics& Shared() {
    return Engine::Service<Statics>();
}

}  // namespace

void CursorController::VisualState::Describe(Engine::Type<VisualState>& type) {
    type.Required("visualName", &VisualState::visualName)
        .Required("visualObject", &VisualState::visualObject)
        .Field("cursorStateList", &VisualState::cursorStateList);
}

void CursorController::VisualState::SetVisualState(State state) const {
    // Pictures of other states are turned off in the same pass, so a state that has no picture in
    // this set shows none.
    for (const auto& [pictureState, picture] : cursorStateList) picture->SetActive(pictureState == state);
}

ENGINE_REGISTER(CursorController);

void CursorController::Describe(Engine::Type<CursorController>& type) {
    type.Required("onHoverChannelSO", &CursorController::onHoverChannelSO)
        .Required("onClickChannelSO", &CursorController::onClickChannelSO)
        .Required("onRotateChannelSO", &CursorController::onRotateChannelSO)
        .Required("onLoadingScreenChannelSO", &CursorController::onLoadingScreenChannelSO)
        .Required("onLoadingScreenWithoutBackgroundChannelSO",
                  &CursorController::onLoadingScreenWithoutBackgroundChannelSO)
        .Required("visualParent", &CursorController::visualParent)
        .Required("cursorVisualStateList", &CursorController::cursorVisualStateList)
        .Action("ChangeVisualState", &CursorController::ChangeVisualState);
}

bool CursorController::IsVisible() {
    return Shared().isVisible;
}

void CursorController::SetCursorVisible(bool isVisible) {
    Engine::Screen& screen = Engine::Service<Engine::Screen>();
    if (screen.IsMobile()) return;
    screen.SetSystemPointerVisible(false);
    // Stored before the cursor is refreshed, because SetCursor checks it.
    Shared().isVisible = isVisible;
    if (CursorController* cursor = Shared().cursorController.Get()) {
        // When showing, this draws a state that was chosen while hidden. When hiding, it returns
        // early and the next call does the work.
        cursor->SetCursor();
        cursor->SetVisualCursor(isVisible);
    }
}

void CursorController::ForceSetCursor(State state) {
    if (Shared().cursorController) Shared().cursorController->SetCursor(state);
}

void CursorController::SetCursor(State state) {
    currentState = state;
    // A hidden cursor only records the state; SetCursorVisible(true) draws it later.
    if (!IsVisible()) return;
    SetVisualCursor(true);
    CurrentVisualState().SetVisualState(state);
}

void CursorController::SetVisualCursor(bool isVisible) const {
    visualParent->SetActive(isVisible);
    CurrentVisualState().SetVisualState(isVisible);
}

void CursorController::ChangeVisualState(std::string_view visualName) {
    const auto found =
        std::ranges::find_if(cursorVisualStateList, [&](const VisualState& set) { return set.IsMatch(visualName); });
    // The end test must come first, as the second one dereferences the result. Choosing the
    // current set again also stops here.
    if (found == cursorVisualStateList.end() || &*found == &CurrentVisualState()) return;
    // The old set is hidden while the index still points at it. SetCursor then shows the new one,
    // or leaves that for later if the cursor is hidden.
    CurrentVisualState().SetVisualState(false);
    currentVisualIndex = found - cursorVisualStateList.begin();
    SetCursor();
}

// Registering and removing both use this list, so a channel added here is covered by both.
template <class Visit>
void CursorController::ForEachChannel(Visit visit) {
    visit(*onHoverChannelSO, &CursorController::OnHover);
    visit(*onClickChannelSO, &CursorController::OnClick);
    visit(*onRotateChannelSO, &CursorController::OnRotate);
    visit(*onLoadingScreenChannelSO, &CursorController::OnLoadingScreen);
    visit(*onLoadingScreenWithoutBackgroundChannelSO, &CursorController::OnLoadingScreen);
}

void CursorController::OnCreated() {
    Shared().cursorController = this;
    // With both anchors at (0, 0), the position set in OnLateUpdate counts from a single point of
    // the parent and does not stretch the rectangle.
    GetTransform().SetAnchors({0, 0}, {0, 0});
    canvasParent = GetObject().GetComponentInParents<Engine::Canvas>();
    SetCursor(State::Normal);
    ForEachChannel([this](BoolEventChannelSO& channel, auto listener) { channel.RegisterListener({this, listener}); });
    // The argument is ignored, so gaining and losing focus both show the cursor, even after
    // SetCursorVisible(false).
    Engine::Service<Engine::Input>().onFocusChanged.Add({this, [](bool) { SetCursorVisible(true); }});
    SetCursorVisible(true);
    if (Engine::Service<Engine::Screen>().IsMobile()) GetObject().SetActive(false);
}

void CursorController::OnLateUpdate() {
    // Dividing by the scale factor turns screen pixels into canvas units: at a scale of 2, a
    // pointer at (800, 600) gives (400, 300).
    if (IsVisible())
        GetTransform().SetAnchoredPosition(Engine::Service<Engine::Input>().PointerPosition() /
                                           canvasParent->ScaleFactor());
}

void CursorController::OnDestroyed() {
    // The same pair of object and method as at registration tells the channel which listener to
    // drop.
    ForEachChannel([this](BoolEventChannelSO& channel, auto listener) { channel.RemoveListener({this, listener}); });
}

void CursorController::OnHover(bool isHover) {
    // Without the click test, a pointer that moves on or off something during a press would
    // replace the pressed picture.
    if (!inRotate && currentState != State::Click) Switch(State::Hover, isHover);
}

void CursorController::OnClick(bool isClick) {
    if (!inRotate) Switch(State::Click, isClick);
}

void CursorController::OnRotate(bool isRotate) {
    inRotate = isRotate;
    Switch(State::Rotate, isRotate);
}

void CursorController::Switch(State state, bool isOn) {
    if (isOn) {
        SetCursor(state);
    } else if (currentState == state) {
        // No earlier state is stored: if Click replaced Loading, the end of Click leads to Normal,
        // and the later end of Loading changes nothing.
        SetCursor(State::Normal);
    }
}

}  // namespace Orvex

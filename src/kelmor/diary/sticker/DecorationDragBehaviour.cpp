/*
 * Turns pointer events on a sticker into wired events for selecting, turning, clicking and
 * double-clicking, while the base class handles the carrying. A left press makes this handle the
 * selected one and tells the previous one that it lost the selection. A right drag reports
 * movement until a button is released. Handles with a mobile rotate trigger also watch in
 * OnLateUpdate for presses elsewhere.
 */
#include "kelmor/diary/sticker/DecorationDragBehaviour.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTrigger.h"
#include "engine/input/Selection.h"
#include "engine/reflect/Type.h"
#include "kelmor/diary/sticker/DecorationEntry.h"

namespace Kelmor {

using Engine::Key;
using Engine::PointerButton;
using Engine::Service;

namespace {

struct Shared {
    // One selection for all handles, which is why at most one of them can answer true to
    // IsSelecting.
    Engine::Ref<DecorationDragBehaviour> selectedDragBehaviour;
};

// A second finger counts for as long as it stays down, not just in the frame in which it lands.
bool IsNewPress() {
    const Engine::Input& input = Service<Engine::Input>();
    return input.WentDown(Key::MouseLeft) || input.WentDown(Key::MouseRight) || input.TouchCount() > 1;
}

}  // namespace

ENGINE_REGISTER(DecorationDragBehaviour);

void DecorationDragBehaviour::Describe(Engine::Type<DecorationDragBehaviour>& type) {
    using Self = DecorationDragBehaviour;
    type.Base<DragUIBehaviour>()
        .Field("mobileRotateTrigger", &Self::mobileRotateTrigger)
        .Field("onRightClickEvent", &Self::onRightClickEvent)
        .Field("onDoubleClickEvent", &Self::onDoubleClickEvent)
        .Field("onStartRotateWithDeltaEvent", &Self::onStartRotateWithDeltaEvent)
        .Field("onStartRotateWithPositionEvent", &Self::onStartRotateWithPositionEvent)
        .Field("finishRotateEvent", &Self::finishRotateEvent)
        .Field("onDeselectEvent", &Self::onDeselectEvent);
}

bool DecorationDragBehaviour::IsSelecting() const {
    return Service<Shared>().selectedDragBehaviour == this;
}

void DecorationDragBehaviour::OnPointerDown(Engine::PointerEvent& event) {
    DragBehaviour::OnPointerDown(event);
    if (!event.IsLeftButton()) return;
    // The selection changes hands before the event goes out, so listeners already find the new
    // one. Pressing the selected sticker again raises nothing.
    const auto previous = std::exchange(Service<Shared>().selectedDragBehaviour, this);
    if (previous && previous != this) previous->onDeselectEvent.Invoke();
}

void DecorationDragBehaviour::OnDrag(Engine::PointerEvent& event) {
    DragBehaviour::OnDrag(event);
    // While the left button is held the sticker is being carried, so a right drag does not turn
    // it.
    if (event.button != PointerButton::Right || Service<Engine::Input>().IsHeld(Key::MouseLeft)) return;
    isRotating = true;
    onStartRotateWithDeltaEvent.Invoke(event.delta);
    onStartRotateWithPositionEvent.Invoke(event.position);
}

void DecorationDragBehaviour::OnPointerUp(Engine::PointerEvent& event) {
    DragBehaviour::OnPointerUp(event);
    // Clears the flag as it reads it, so a turn is finished once, and a release without a turn
    // raises no event.
    if (std::exchange(isRotating, false)) finishRotateEvent.Invoke();
}

void DecorationDragBehaviour::OnPointerClick(Engine::PointerEvent& event) {
    if (event.button == PointerButton::Right) onRightClickEvent.Invoke();
    const double now = Engine::Time::Elapsed();
    // The time is replaced on each click, whichever button made it. Clicks at 1.00, 1.15 and 1.30
    // seconds raise the double click twice, as both gaps are 0.15, under the threshold of 0.2. The
    // very first click has nothing to compare with.
    const std::optional<double> previous = std::exchange(lastClickTime, now);
    if (previous && now - *previous <= DOUBLE_CLICK_THRESHOLD) onDoubleClickEvent.Invoke();
}

void DecorationDragBehaviour::OnLateUpdate() {
    // The trigger is tested first because HoldsUISelection dereferences it. The shared selection
    // is not cleared here, so a later press elsewhere can raise the event again.
    if (mobileRotateTrigger && IsSelecting() && IsNewPress() && !HoldsUISelection()) onDeselectEvent.Invoke();
}

bool DecorationDragBehaviour::HoldsUISelection() const {
    const Engine::Object* selected = Service<Engine::Selection>().Current();
    // With nothing selected in the UI this is false, and a new press then counts as one elsewhere.
    return selected &&
           (selected->IsSelfOrUnder(GetObject()) || selected->IsSelfOrUnder(mobileRotateTrigger->GetObject()));
}

}  // namespace Kelmor

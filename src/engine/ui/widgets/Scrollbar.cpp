/*
 * Converts between scroll positions and places on the track. A press notes where the handle is
 * held, and drags raise `onDragged`; the handle itself moves only in Show, so a listener has to
 * answer with a call to it, as ScrollView does.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Scrollbar);

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Selectable>().Required("handle", &Scrollbar::handle);
}

void Scrollbar::Show(Axis newAxis, float newPosition, float visibleShare) {
    axis = newAxis;
    position = newPosition;
    handleShare = std::clamp(visibleShare, MIN_HANDLE_SHARE, 1.0f);
    // Reading order can run against the direction of the anchors, so start and end are sorted
    // before use.
    const float start = InReadingOrder(HandleStart(), axis), end = InReadingOrder(HandleStart() + handleShare, axis);
    handle->SetAnchors(With({0, 0}, axis, std::min(start, end)), With({1, 1}, axis, std::max(start, end)));
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    grip = PlaceOnTrack(event) - HandleStart();
    if (grip >= 0 && grip <= handleShare) return;
    grip = handleShare / 2;  // A press beside the handle fetches it.
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    // With a share of 0.25 and a grip of 0.05, a place of 0.8 gives 0.75 / 0.75 = 1, the end. A
    // handle that fills the track has nowhere to go and would divide by zero.
    if (Accepts(event) && handleShare < 1) onDragged.Raise(Clamp01((PlaceOnTrack(event) - grip) / (1 - handleShare)));
}

float Scrollbar::PlaceOnTrack(const PointerEvent& event) const {
    const Transform& track = Ref(handle->GetObject().Parent())->GetTransform();
    const float length = std::max(Along(track.Size(), axis), 1.0f);
    return InReadingOrder(Along(event.PositionIn(track) - track.LocalRect().min, axis) / length, axis);
}

}  // namespace Engine

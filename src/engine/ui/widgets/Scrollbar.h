#pragma once

#include "engine/ui/layout/Axis.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// Shows which part of its content a `ScrollView` has in sight, and moves it when dragged.
class Scrollbar : public Selectable, public DragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    /// Both are fractions: how far the view is scrolled, and how much of the content it holds.
    void Show(Axis newAxis, float newPosition, float visibleShare);

    /// The position that the player asks for.
    Event<float> onDragged;

protected:
    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

private:
    static constexpr float MIN_HANDLE_SHARE = 0.1f;

    /// As a fraction of the track, in reading order.
    float PlaceOnTrack(const PointerEvent& event) const;
    float HandleStart() const { return position * (1 - handleShare); }

    Ref<Transform> handle;  // Its parent is the track.

    Axis axis = Axis::Vertical;
    float position = 0;
    float handleShare = 1;
    float grip = 0;  // From the start of the handle to where it is held, as a fraction of the track.
};

}  // namespace Engine

#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Axis.h"

namespace Engine {

class Scrollbar;

/// Moves a long `content` along one axis inside its parent, the viewport: by dragging, by the wheel or by a scrollbar.
/// Let go while moving, it glides to rest.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Transform& Content() const { return *content; }
    /// By how much the content is longer than the viewport; negative when it is shorter.
    float Overhang() const;

    /// From 0 at the top or the left to 1 at the end.
    float Position() const;
    void SetPosition(float position);
    // These lay the content out first, so they may be called straight after adding to it.
    void ScrollToStart() { ScrollTo(0); }
    void ScrollToEnd() { ScrollTo(1); }
    void CenterOn(const Transform& item);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    void OnInitializePotentialDrag(PointerEvent&) override { speed = 0; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    Transform& Viewport() const;
    /// The direction in which the content moves as the offset grows.
    float Sign() const { return axis == Axis::Horizontal ? -1 : 1; }
    void ScrollTo(float position);
    void Glide(float seconds);
    void SetOffset(float newOffset);
    void PlaceContent();

    Ref<Transform> content;
    Ref<Scrollbar> scrollbar;  // Hidden while all the content fits.
    Axis axis = Axis::Vertical;
    float wheelStep = 90;  // units to a notch

    float offset = 0;  // How much of the content lies before the viewport.
    float speed = 0;   // units a second
    bool isDragged = false;
    float lastPointerPlace = 0;
    float lastFrameOffset = 0;
};

}  // namespace Engine

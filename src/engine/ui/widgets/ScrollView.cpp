/*
 * Keeps the scroll as one number, `offset`, and places the content from it. Drags, the wheel, the
 * scrollbar and code all go through SetOffset, which clamps the offset, moves the content and
 * refreshes the scrollbar. Once a frame OnLateUpdate lets Glide measure or spend the speed,
 * applies the offset again and notes it for the next measurement.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutUpdater.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {
namespace {

constexpr float GLIDE_DECAY = 4;       // The speed falls to 1/e so many times a second.
constexpr float SPEED_SMOOTHING = 20;  // How quickly, likewise, the measured speed follows the hand.
constexpr float REST_SPEED = 5;        // units a second

}  // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Required("content", &ScrollView::content)
        .Field("scrollbar", &ScrollView::scrollbar)
        .Field("axis", &ScrollView::axis)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Action("ScrollToStart", &ScrollView::ScrollToStart)
        .Action("ScrollToEnd", &ScrollView::ScrollToEnd);
}

float ScrollView::Overhang() const {
    return Along(content->Size() - Viewport().Size(), axis);
}

float ScrollView::Position() const {
    return Overhang() > 0 ? Clamp01(offset / Overhang()) : 0;
}

void ScrollView::SetPosition(float position) {
    speed = 0;
    // When the content is the shorter one this product is zero or negative, and SetOffset brings
    // it to 0.
    SetOffset(Clamp01(position) * Overhang());
}

void ScrollView::CenterOn(const Transform& item) {
    Service<LayoutUpdater>().RebuildNow();
    // The item is measured where it stands, so the content must first stand where `offset` says,
    // at its new size.
    PlaceContent();
    const Vec2 fromCenter = Viewport().ToLocal(item.WorldCenter()) - Viewport().LocalRect().Center();
    speed = 0;
    // Vertically, an item 50 units below the centre has -50 here, so the offset grows by 50 and
    // the content moves up.
    SetOffset(offset - Sign() * Along(fromCenter, axis));
}

void ScrollView::OnCreated() {
    if (scrollbar) scrollbar->onDragged.Add({this, &ScrollView::SetPosition});
}

void ScrollView::OnDisabled() {
    isDragged = false;
    speed = 0;
}

void ScrollView::OnLateUpdate() {
    // Glide may push the offset past an end; the SetOffset that follows clamps it.
    Glide(Time::UnscaledDelta());
    SetOffset(offset);  // The content or the viewport may have changed size.
    lastFrameOffset = offset;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!event.IsLeftButton()) return;
    isDragged = true;
    // Measured from the press, so the first OnDrag also makes up the way the pointer went before
    // the drag began.
    lastPointerPlace = Along(PointerEvent{.position = event.pressPosition}.PositionIn(Viewport()), axis);
}

void ScrollView::OnDrag(PointerEvent& event) {
    // OnDisabled clears `isDragged`, so the rest of a drag it interrupts is ignored.
    if (!event.IsLeftButton() || !isDragged) return;
    const float place = Along(event.PositionIn(Viewport()), axis);
    SetOffset(offset + Sign() * (place - std::exchange(lastPointerPlace, place)));
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.IsLeftButton()) isDragged = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    speed = 0;
    // A horizontal view follows both wheel axes, a vertical one only y. With a step of 90, y = 1
    // takes an offset of 200 to 110.
    SetOffset(offset + (event.scroll.x * (axis == Axis::Horizontal) - event.scroll.y) * wheelStep);
}

Transform& ScrollView::Viewport() const {
    return Ref(content->GetObject().Parent())->GetTransform();
}

void ScrollView::ScrollTo(float position) {
    Service<LayoutUpdater>().RebuildNow();
    SetPosition(position);
}

void ScrollView::Glide(float seconds) {
    // No time has passed, and the speed below is a division by it.
    if (seconds <= 0) return;
    if (isDragged) {
        // The weight of the old speed depends on the frame's length: at 1/60 s it is exp(-1/3),
        // about 0.72, so 28% comes from the new measurement.
        speed = Lerp((offset - lastFrameOffset) / seconds, speed, std::exp(-SPEED_SMOOTHING * seconds));
    } else if (std::abs(speed) > REST_SPEED) {
        offset += speed * seconds;
        speed *= std::exp(-GLIDE_DECAY * seconds);
    }
}

void ScrollView::SetOffset(float newOffset) {
    const float overhang = std::max(Overhang(), 0.0f);
    offset = std::clamp(newOffset, 0.0f, overhang);
    PlaceContent();
    if (!scrollbar) return;
    scrollbar->GetObject().SetActive(overhang > 0);
    // Content of 400 in a viewport of 100 overhangs by 300, which leaves a visible share of 0.25.
    if (overhang > 0) scrollbar->Show(axis, Position(), 1 - overhang / Along(content->Size(), axis));
}

void ScrollView::PlaceContent() {
    const auto startOf = [this](const Rect& rect) { return axis == Axis::Horizontal ? rect.min.x : rect.max.y; };
    // The local position at which the starting edges, left or top, meet, moved on by the offset.
    const float wanted = startOf(Viewport().LocalRect()) - startOf(content->LocalRect()) + Sign() * offset;
    // The layout works with anchored positions, so the constant difference between the two kinds
    // is taken off.
    const float anchor = Along(content->LocalPosition() - content->AnchoredPosition(), axis);
    content->SetAnchoredPosition(With(content->AnchoredPosition(), axis, wanted - anchor));
}

}  // namespace Engine

/*
 * Keeps a number within its range and draws it as a fill and a handle position. Presses and drags
 * become a value in OnDrag and go through SetValue, which leaves storing and drawing to
 * SetValueSilently and announces the result if it differs.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("axis", &Slider::axis)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Action("SetValue", &Slider::SetValue)
        .Action("SetValueSilently", &Slider::SetValueSilently);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping and rounding: at 10 in a range of 0 to 10, setting 12 announces
    // nothing.
    if (const float after = value; after != before) onValueChanged.Invoke(after);
}

void Slider::SetValueSilently(float newValue) {
    value = std::max(min, std::min(newValue, max));  // In this order NaN gives the minimum.
    // Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    if (wholeNumbers) value = std::nearbyint(value);
    Show();
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Fits the old value to the new range, redraws it, and announces it if it had to move.
    SetValue(value);
}

void Slider::SetWholeNumbers(bool onlyWhole) {
    wholeNumbers = onlyWhole;
    SetValue(value);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    SetValueSilently(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press counts as a drag to its place, so the value jumps there at once.
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!Accepts(event)) return;
    const Object* handleParent = handle ? handle->GetObject().Parent() : nullptr;
    const Transform& track = handleParent ? handleParent->GetTransform() : GetTransform();
    const float length = Along(track.Size(), axis);
    // On a track of 200 units, a press 50 from its start in a range of 0 to 10 gives 2.5.
    if (length > 0) SetValue(Lerp(min, max, Along(event.PositionIn(track) - track.LocalRect().min, axis) / length));
}

void Slider::Show() {
    // An empty range is drawn as 0 instead of dividing by zero.
    const float fraction = max > min ? Clamp01((value - min) / (max - min)) : 0;
    if (fill) fill->SetFillAmount(fraction);
    // Both anchors get the same fraction along the axis, so the handle moves without being
    // stretched; the other axis keeps its anchors.
    if (handle)
        handle->SetAnchors(With(handle->AnchorMin(), axis, fraction), With(handle->AnchorMax(), axis, fraction));
}

}  // namespace Engine

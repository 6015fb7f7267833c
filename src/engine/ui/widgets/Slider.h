#pragma once

#include "engine/ui/layout/Axis.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Image;

/// A number in a range, chosen by pressing or dragging along a track. When not interactable it serves as a gauge.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// The value is kept in the range, and rounded if only whole numbers are allowed.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float Min() const { return min; }
    float Max() const { return max; }
    /// Either of these may change the value, which is then announced.
    void SetRange(float newMin, float newMax);
    void SetWholeNumbers(bool onlyWhole);

    /// Only for a real change.
    WiredEventOf<float> onValueChanged;

protected:
    void OnCreated() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

private:
    void Show();

    float value = 0;
    float min = 0, max = 1;
    bool wholeNumbers = false;
    Axis axis = Axis::Horizontal;  // The value grows to the right, or upwards.
    Ref<Image> fill;
    Ref<Transform> handle;  // Its parent is the track.
};

}  // namespace Engine

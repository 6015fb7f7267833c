#pragma once

#include <vector>

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// The margins inside a rectangle. Content writes `[left, top, right, bottom]`, `[sides, ends]` or one number.
struct Padding {
    static void Describe(Type<Padding>& type);

    /// On the left or at the top.
    float Before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    bool operator==(const Padding&) const = default;

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places its active children, which it anchors to its top-left corner.
class LayoutGroup : public LayoutComponent {
public:
    static void Describe(Type<LayoutGroup>& type);

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& newPadding) { Change(padding, newPadding); }

    /// The children that it places, in order.
    std::vector<Object*> Items() const;
    /// The room that they need, padding included.
    virtual SizeRequest Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// How much of `spare` room goes before the content.
    float AlignmentGap(float spare, Axis axis) const { return spare * InReadingOrder(Along(align, axis), axis); }
    /// `start` is measured in reading order from the padding.
    void Place(Object& item, Axis axis, float start, float size) const;

    void OnResized() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }

private:
    Padding padding;
    Vec2 align{0, 1};  // Like a pivot: (0, 1) is the top left.
};

}  // namespace Engine

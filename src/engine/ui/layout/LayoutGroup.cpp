/*
 * Gives layout groups the steps they share. Items picks the children to place, Room measures the
 * space inside the padding, and Place puts one child there on one axis. Place keeps the child's
 * length and position on the other axis, so widths can be settled in one pass and heights in a
 * later one.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

constexpr Vec2 TOP_LEFT{0, 1};

void ReadShortPadding(Padding& padding, const Node& node, Reader& reader) {
    if (node.IsList() && node.Items().size() == 4) {
        std::vector<float> sides;
        reader.Read(sides, node);
        padding = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        Vec2 both;
        reader.Read(both, node);
        padding = {both.x, both.y, both.x, both.y};
    }
}

}  // namespace

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("top", &Padding::top)
        .Field("right", &Padding::right)
        .Field("bottom", &Padding::bottom)
        .ShortForm(&ReadShortPadding);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items;
    for (const auto& child : GetObject().Children()) {
        if (child->IsActive() && !LayoutElement::IsIgnored(*child)) items.push_back(child.get());
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetTransform().Size(), axis) - padding.Total(axis);
}

void LayoutGroup::Place(Object& item, Axis axis, float start, float size) const {
    Transform& transform = item.GetTransform();
    // The size is read before the anchors move and set after them, so the length on the other axis
    // survives the change.
    const Vec2 newSize = With(transform.Size(), axis, size);
    transform.SetAnchors(TOP_LEFT, TOP_LEFT);
    transform.SetSize(newSize);

    // With padding 10, start 20, size 100 and a centred pivot, this is 10 + 20 + 50 = 80. It is
    // negated for the vertical axis, where y grows upwards.
    const float toPivot = padding.Before(axis) + start + size * InReadingOrder(Along(transform.Pivot(), axis), axis);
    transform.SetAnchoredPosition(
        With(transform.AnchoredPosition(), axis, axis == Axis::Horizontal ? toPivot : -toPivot));
}

}  // namespace Engine

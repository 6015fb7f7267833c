/*
 * Measures and arranges children in a line. Both paths turn the children into size requests and
 * join these into one total. Measure adds the padding to that total for its caller, while Arrange
 * sets it against the room inside the padding and places the children. Items and requests share
 * their order, so one index means the same child in both.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayout::spacing)
        .Field("childWidth", &LineLayout::childWidth)
        .Field("childHeight", &LineLayout::childHeight);
}

SizeRequest LineLayout::Measure(Axis axis) const {
    SizeRequest total = Combine(Requests(Items(), axis), axis);
    total.min += GetPadding().Total(axis);
    total.preferred += GetPadding().Total(axis);
    return total;
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<Object*> items = Items();
    const std::vector<SizeRequest> requests = Requests(items, axis);
    const float room = Room(axis);

    if (axis == direction) {
        const SharedLength shares(Combine(requests, axis), room);
        // Stays 0 while flexible children take up the spare room. It turns negative when the
        // minimums do not fit, and the alignment then decides at which end the line overflows.
        float start = AlignmentGap(shares.Unused(), axis);
        for (size_t i = 0; i < items.size(); ++i) {
            const float size = shares.SizeOf(requests[i]);
            Place(*items[i], axis, start, size);
            start += size + spacing;
        }
    } else {
        for (size_t i = 0; i < items.size(); ++i) {
            const float size = requests[i].SizeIn(room);
            Place(*items[i], axis, AlignmentGap(room - size, axis), size);
        }
    }
}

std::vector<SizeRequest> LineLayout::Requests(const std::vector<Object*>& items, Axis axis) const {
    std::vector<SizeRequest> requests;
    requests.reserve(items.size());
    for (const Object* item : items) requests.push_back(ItemRequest(*item, axis));
    return requests;
}

SizeRequest LineLayout::ItemRequest(const Object& item, Axis axis) const {
    // The child fits itself to this length when its own turn comes, so minimum and preference are
    // equal here and the line neither squeezes nor stretches it.
    if (const SizeFitter* fitter = FindEnabled<SizeFitter>(item)) {
        if (const std::optional<float> size = fitter->FittedSize(axis)) return {*size, *size};
    }
    const Sizing sizing = axis == Axis::Horizontal ? childWidth : childHeight;
    if (sizing == Sizing::Own) {
        const float size = Along(item.GetTransform().Size(), axis);
        return {size, size};
    }
    SizeRequest request = RequestOf(item, axis);
    // A child that asks for a greater weight than 1 keeps it.
    if (sizing == Sizing::Fill) request.flexible = std::max(request.flexible, 1.0f);
    return request;
}

/// Along the line the requests add up, with the gaps between them; across it the largest counts.
SizeRequest LineLayout::Combine(const std::vector<SizeRequest>& requests, Axis axis) const {
    const auto join = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
    // Three children with a spacing of 10 need 20 for gaps. The empty list is caught first because
    // the size is unsigned, and taking 1 from 0 would wrap to a huge number.
    const float gaps = axis == direction && !requests.empty() ? spacing * static_cast<float>(requests.size() - 1) : 0;
    SizeRequest total{gaps, gaps};
    for (const auto& [min, preferred, flexible] : requests) {
        total = {join(total.min, min), join(total.preferred, preferred), join(total.flexible, flexible)};
    }
    return total;
}

}  // namespace Engine

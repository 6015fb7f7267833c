#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children one after another, in a row or in a column.
class LineLayout : public LayoutGroup {
public:
    /// Where a child's size on one axis comes from. A child's own `SizeFitter` goes before all three.
    enum class Sizing {
        Own,        ///< It keeps the size that it has.
        Preferred,  ///< It gets what it asks for, as far as there is room.
        Fill        ///< It also takes its share of any spare room.
    };

    static void Describe(Type<LineLayout>& type);

    SizeRequest Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    std::vector<SizeRequest> Requests(const std::vector<Object*>& items, Axis axis) const;
    SizeRequest ItemRequest(const Object& item, Axis axis) const;
    SizeRequest Combine(const std::vector<SizeRequest>& requests, Axis axis) const;

    Axis direction;
    float spacing = 0;
    Sizing childWidth = Sizing::Own;
    Sizing childHeight = Sizing::Own;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace Engine

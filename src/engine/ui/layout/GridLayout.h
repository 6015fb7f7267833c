#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size) { Change(cellSize, size); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 newSpacing) { Change(spacing, newSpacing); }

    SizeRequest Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The columns and the rows that so many items fill at the present width.
    glm::ivec2 CellCounts(int itemCount) const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  // With none, as many as fit.
};

}  // namespace Engine

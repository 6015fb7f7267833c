/*
 * Lays out items in equal cells, one axis at a time. Measure and Arrange share CellCounts, so both
 * see the same rows. The row count depends on the present width, so the width must be settled
 * before the height is measured.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflect/Type.h"

namespace Engine {
namespace {

constexpr float FIT_TOLERANCE = 0.001f;  // So that rounding does not cost a column that fits exactly.

}  // namespace

ENGINE_REGISTER(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

SizeRequest GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(Items().size());
    const auto padded = [&](int cells) { return LengthOf(cells, axis) + GetPadding().Total(axis); };
    // Can shrink to a single column, but would like all items in one row.
    if (axis == Axis::Horizontal && columns <= 0) return {padded(std::min(count, 1)), padded(count)};
    const float length = padded(axis == Axis::Horizontal ? columns : CellCounts(count).y);
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Object*> items = Items();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = CellCounts(count);
    const bool isAcross = axis == Axis::Horizontal;
    const float start = AlignmentGap(Room(axis) - LengthOf(isAcross ? cells.x : cells.y, axis), axis);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 4 goes to column 1 of row 1. Without items the loop does not run,
        // so nothing is divided by zero columns.
        const auto cell = static_cast<float>(isAcross ? i % cells.x : i / cells.x);
        Place(*items[i], axis, start + cell * Along(cellSize + spacing, axis), Along(cellSize, axis));
    }
}

glm::ivec2 GridLayout::CellCounts(int itemCount) const {
    if (itemCount == 0) return {0, 0};
    const float step = cellSize.x + spacing.x;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110, or 3 columns.
    const int fitting =
        step > 0 ? TruncateToInt((Room(Axis::Horizontal) + spacing.x + FIT_TOLERANCE) / step) : itemCount;
    // The early return above keeps the upper bound at 1 or more, as the clamp needs.
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, itemCount);
    // Rounds up, so 7 items in 3 columns take 3 rows.
    return {across, (itemCount + across - 1) / across};
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    return cells > 0 ? static_cast<float>(cells) * Along(cellSize + spacing, axis) - Along(spacing, axis) : 0;
}

}  // namespace Engine

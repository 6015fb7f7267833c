/*
 * Writes the cell size, spacing and padding of the chosen variant to the grid on the same object,
 * when the size of the canvas changes.
 */
#include "orvex/aspect_ratio/GridAspectRatioHandler.h"

#include "engine/reflect/Type.h"
#include "engine/ui/layout/GridLayout.h"

namespace Orvex {

void GridRatioConfig::Describe(Engine::Type<GridRatioConfig>& type) {
    type.Base<AspectRatioConfig>()
        .Field("padding", &GridRatioConfig::padding)
        .Field("cellSize", &GridRatioConfig::cellSize)
        .Field("spacing", &GridRatioConfig::spacing);
}

ENGINE_REGISTER(GridAspectRatioHandler);

void GridAspectRatioHandler::OnCreated() {
    gridLayoutGroup = GetComponent<Engine::GridLayout>();
    if (!gridLayoutGroup) return;
    // Has to happen before the first `Apply`, which overwrites the grid being read here. Only the
    // grid values are replaced, so the variant keeps its own resolutions. An empty list throws.
    GridRatioConfig& fallback = aspectRatioConfigList.at(0);
    fallback.cellSize = gridLayoutGroup->CellSize();
    fallback.spacing = gridLayoutGroup->Spacing();
    fallback.padding = gridLayoutGroup->GetPadding();
}

bool GridAspectRatioHandler::CanApply() const {
    // Without a grid the handler stays idle, so `Apply` can use it untested.
    return gridLayoutGroup && CanvasBasedAspectRatioHandler::CanApply();
}

void GridAspectRatioHandler::Apply(const GridRatioConfig& variant) {
    gridLayoutGroup->SetCellSize(variant.cellSize);
    gridLayoutGroup->SetSpacing(variant.spacing);
    gridLayoutGroup->SetPadding(variant.padding);
}

}  // namespace Orvex

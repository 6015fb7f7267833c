#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"

namespace Engine {
class GridLayout;
}  // namespace Engine

namespace Orvex {

struct GridRatioConfig : AspectRatioConfig {
    static void Describe(Engine::Type<GridRatioConfig>& type);

    Engine::Padding padding;
    Engine::Vec2 cellSize{0};
    Engine::Vec2 spacing{0};
};

/// Sets the grid beside it by the shape of the screen. The grid as it is authored becomes the first variant.
class GridAspectRatioHandler : public CanvasBasedAspectRatioHandler<GridRatioConfig> {
protected:
    void OnCreated() override;

    bool CanApply() const override;
    void Apply(const GridRatioConfig& variant) override;

private:
    Engine::Ref<Engine::GridLayout> gridLayoutGroup;
};

}  // namespace Orvex

#pragma once

#include <optional>

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// Gives its object the size that it prefers: that of its text, its picture or its layout group. It grows about its
/// pivot.
class SizeFitter : public LayoutComponent {
public:
    static void Describe(Type<SizeFitter>& type);

    /// None on an axis that it leaves alone.
    std::optional<float> FittedSize(Axis axis) const;
    void Fit(Axis axis);

protected:
    void OnResized() override { MarkDirty(); }

private:
    bool width = false;
    bool height = false;
};

}  // namespace Engine

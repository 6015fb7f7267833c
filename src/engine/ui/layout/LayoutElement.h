#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// Overrides the room that its object asks for, or keeps the object out of the layout around it.
class LayoutElement : public LayoutComponent {
public:
    /// For any of the sizes: leaves the matter to the object's group or graphic.
    static constexpr float NO_PREFERENCE = -1;

    static void Describe(Type<LayoutElement>& type);
    static bool IsIgnored(const Object& object);

    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 size) { Change(minSize, size); }
    Vec2 PreferredSize() const { return preferredSize; }
    void SetPreferredSize(Vec2 size) { Change(preferredSize, size); }
    void SetIgnoreLayout(bool ignore);

    void Amend(SizeRequest& request, Axis axis);

protected:
    /// Runs each time before the sizes on an axis are read, for a subclass that works them out.
    virtual void UpdateSizes(Axis) {}

    void OnEnabled() override { MarkParentDirty(); }
    void OnDisabled() override { MarkParentDirty(); }

private:
    void MarkParentDirty();

    Vec2 minSize{NO_PREFERENCE};
    Vec2 preferredSize{NO_PREFERENCE};
    Vec2 flexible{NO_PREFERENCE};
    bool ignoreLayout = false;
};

}  // namespace Engine

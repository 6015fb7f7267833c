#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Axis.h"
#include "engine/ui/layout/SizeRequest.h"

namespace Engine {

/// The base of what has a say in layout. Switching one off leaves everything where it was last put.
class LayoutComponent : public Component {
protected:
    /// What an object asks for: the need of its layout group or else of its graphic, as amended by its `LayoutElement`.
    static SizeRequest RequestOf(const Object& object, Axis axis);

    void MarkDirty();
    /// Marks the layout dirty if the value is a new one.
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkDirty();
    }

    void OnEnabled() override { MarkDirty(); }
    void OnDisabled() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
};

}  // namespace Engine

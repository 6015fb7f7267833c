#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Graphic;
class Object;

/// Lays out again, once a frame, only what has changed. A service. Layout groups that hold one another form one tree,
/// which is done as a whole: all its widths first, because the height of a text depends on its width.
class LayoutUpdater : public Tracked {
public:
    LayoutUpdater();

    /// Says that an object's own layout, or what it asks of its parent's, may have changed.
    void MarkDirty(Object& object);
    /// Does now what would be done before drawing, for code that needs the sizes at once.
    void RebuildNow();

private:
    void OnGraphicChanged(Graphic& graphic);

    std::vector<Ref<Object>> dirtyRoots;
    const Object* rebuilding = nullptr;
};

}  // namespace Engine

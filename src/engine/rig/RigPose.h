#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// How far each bone and slot of a rig is from the way it was drawn.
struct RigPose {
    struct Bone {
        Vec2 move{0};
        float turn = 0;
        Vec2 scale{1};
    };
    struct Slot {
        Color color;
        std::string_view picture;  // Empty for the slot's own choice.
    };

    /// Back to the drawing, with that many bones and slots.
    void Reset(size_t boneCount, size_t slotCount);
    /// Goes the share `weight` of the way back to `earlier`. Pictures stay as they are.
    void BlendBack(const RigPose& earlier, float weight);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace Engine

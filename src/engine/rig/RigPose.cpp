/*
 * Resets a pose to the drawing and blends it in place towards another, which needs at least as
 * many bones and slots.
 */
#include "engine/rig/RigPose.h"

namespace Engine {

void RigPose::Reset(size_t boneCount, size_t slotCount) {
    bones.assign(boneCount, {});
    slots.assign(slotCount, {});
}

void RigPose::BlendBack(const RigPose& earlier, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& before = earlier.bones.at(i);
        bones[i].move = Lerp(bones[i].move, before.move, weight);
        // Takes the short way round: from 350 to 10 the remainder of -340 is 20, so half the
        // weight gives 360, not 180.
        bones[i].turn += std::remainder(before.turn - bones[i].turn, 360.0f) * weight;
        bones[i].scale = Lerp(bones[i].scale, before.scale, weight);
    }
    for (size_t i = 0; i < slots.size(); ++i) slots[i].color = Lerp(slots[i].color, earlier.slots.at(i).color, weight);
}

}  // namespace Engine

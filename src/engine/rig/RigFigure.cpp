/*
 * Dresses a rig in a skin once, then works out for each pose where the bones lie and which sprites
 * show. Dress must come before Arrange: it sets the definition and makes `bones` and `slots` match
 * it index by index. Arrange places the bones first, since the pieces copy their placements. The
 * definition is held by pointer and must outlive its use here, and a pose with too few bones or
 * slots makes `at` throw.
 */
#include "engine/rig/RigFigure.h"

#include "engine/rig/RigDefinition.h"

namespace Engine {
namespace {

constexpr std::string_view DEFAULT_SKIN = "default";

template <class Value>
Value ValueOr(const RigSkin::ByName<Value>& map, std::string_view name, Value otherwise) {
    const auto found = map.find(name);
    return found == map.end() ? otherwise : found->second;
}

}  // namespace

void RigFigure::Dress(const RigDefinition& newDefinition, const RigSkin& skin) {
    definition = &newDefinition;
    RigSkin worn;
    // Worked on as a copy, so the definition's own skin stays as it is.
    if (const RigSkin* underneath = definition->FindSkin(DEFAULT_SKIN)) worn = *underneath;
    worn.Merge(skin);

    bones.clear();
    for (const RigDefinition::Bone& bone : definition->Bones()) {
        bones.push_back({ValueOr(worn.joints, bone.name, bone.joint)});
    }
    slots.clear();
    for (const RigDefinition::Slot& slot : definition->Slots()) {
        // The slot's own name wins, then the tint it shares, then the colour in the definition.
        const Color tint = ValueOr(worn.tints, slot.name, ValueOr(worn.tints, slot.sharedTint, slot.tint));
        slots.push_back({std::move(worn.pictures[slot.name]), tint});
    }
    // Each slot gives at most one piece, so CollectPieces never outgrows this.
    pieces.reserve(slots.size());
}

void RigFigure::Arrange(const RigPose& pose) {
    PlaceBones(pose);
    CollectPieces(pose);
}

Affine RigFigure::BoneToLocal(size_t bone) const {
    return bones.at(bone).placement * Affine{.origin = bones.at(bone).joint};
}

void RigFigure::PlaceBones(const RigPose& pose) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const RigPose::Bone& motion = pose.bones.at(i);
        // Turns and scales about the joint instead of the origin. With the joint at (10, 0) and
        // only a scale of 2, the origin becomes (10, 0) - (20, 0) = (-10, 0), so the joint stays
        // at 20 - 10 = 10.
        Affine aboutJoint = Affine::FromPose(bones[i].joint + motion.move, motion.turn, motion.scale);
        aboutJoint.origin -= aboutJoint.Vector(bones[i].joint);
        const std::optional<size_t> parent = definition->Bones()[i].parent;
        // A parent has a smaller index, so its placement is already that of this pose.
        bones[i].placement = parent ? bones[*parent].placement * aboutJoint : aboutJoint;
    }
}

void RigFigure::CollectPieces(const RigPose& pose) {
    pieces.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const RigDefinition::Slot& slot = definition->Slots()[i];
        const RigPose::Slot& shown = pose.slots.at(i);
        if (const Sprite* sprite = slots[i].Find(shown.picture.empty() ? slot.picture : shown.picture)) {
            pieces.push_back({sprite, bones[slot.bone].placement, slots[i].tint * shown.color});
        }
    }
}

// A picture the skin lacks falls back to the main one, and to nothing if that is missing too. A
// picture stored without a sprite counts as found and shows nothing.
const Sprite* RigFigure::Slot::Find(std::string_view picture) const {
    if (picture == NO_PICTURE) return nullptr;
    return ValueOr(pictures, picture, ValueOr<const Sprite*>(pictures, MAIN_PICTURE, nullptr));
}

}  // namespace Engine

/*
 * Makes an object ride on a bone of the rig on its parent. OnCreated records the object's own pose
 * once, and OnLateUpdate combines it with the bone's present matrix, so nothing builds up from
 * frame to frame. The result overwrites the local position, rotation and scale, so changes made to
 * those elsewhere last only until the next update that finds the bone.
 */
#include "engine/rig/BoneFollower.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(BoneFollower);

void BoneFollower::Describe(Type<BoneFollower>& type) {
    type.Required("bone", &BoneFollower::bone).Rule(&BoneFollower::CheckBone);
}

void BoneFollower::OnCreated() {
    ownPosition = GetTransform().AnchoredPosition();
    ownRotation = GetTransform().LocalRotation();
    ownScale = GetTransform().LocalScale();
}

void BoneFollower::OnLateUpdate() {
    Rig* rig = ParentRig();
    const std::optional<size_t> index = rig && rig->Definition() ? rig->Definition()->FindBone(bone) : std::nullopt;
    if (!index) return;

    const Affine carrier = rig->Figure().BoneToLocal(*index);
    // A mirrored bone is expressed as its x axis' angle plus a negative y scale. The object's own
    // turn then runs backwards: 30 degrees on a mirrored bone at 90 gives 60.
    const float mirror = carrier.Determinant() < 0 ? -1 : 1;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(carrier.Point(ownPosition));
    transform.SetLocalRotation(std::atan2(carrier.x.y, carrier.x.x) / DEGREES_TO_RADIANS + ownRotation * mirror);
    transform.SetLocalScale(ownScale * Vec2(glm::length(carrier.x), glm::length(carrier.y) * mirror));
}

Rig* BoneFollower::ParentRig() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<Rig>() : nullptr;
}

void BoneFollower::CheckBone(Findings& findings) const {
    const Rig* rig = ParentRig();
    if (!rig && GetObject().Parent()) findings.Error("a BoneFollower's parent needs a Rig");
    if (rig && rig->Definition() && !rig->Definition()->FindBone(bone)) {
        findings.Error(fmt::format("{} has no bone '{}'", rig->Definition()->Name(), bone), "bone");
    }
}

}  // namespace Engine

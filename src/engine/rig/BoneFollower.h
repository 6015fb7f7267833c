#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rig;

/// Carries its object on a bone of the parent's rig. The pose that it starts with is kept, measured from the joint.
class BoneFollower : public Component {
public:
    static void Describe(Type<BoneFollower>& type);

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    Rig* ParentRig() const;
    void CheckBone(Findings& findings) const;

    std::string bone;

    Vec2 ownPosition{0};
    float ownRotation = 0;
    Vec2 ownScale{1};
};

}  // namespace Engine

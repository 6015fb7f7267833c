#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Rig;
}  // namespace Engine

namespace Orvex {

/// Lists the objects that belong to a rig's bones. It only holds them: a `BoneFollower` on each does the carrying.
class RigSkeletonReferenceAttacher : public Engine::Component {
public:
    struct RigTransformReference {
        static void Describe(Engine::Type<RigTransformReference>& type);

        std::string boneName;
        Engine::Ref<Engine::Transform> referenceTransform;
    };

    static void Describe(Engine::Type<RigSkeletonReferenceAttacher>& type);

    std::vector<RigTransformReference> rigBoneReferences;
    Engine::Ref<Engine::Rig> skeletonUtility;
};

}  // namespace Orvex

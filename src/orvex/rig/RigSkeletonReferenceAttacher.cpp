/*
 * Registers a component that pairs bone names with transforms and names the rig they belong to.
 */
#include "orvex/rig/RigSkeletonReferenceAttacher.h"

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Transform.h"

namespace Orvex {

// Both halves are required, since an entry with only one of them ties nothing together.
void RigSkeletonReferenceAttacher::RigTransformReference::Describe(Engine::Type<RigTransformReference>& type) {
    type.Required("boneName", &RigTransformReference::boneName)
        .Required("referenceTransform", &RigTransformReference::referenceTransform);
}

ENGINE_REGISTER(RigSkeletonReferenceAttacher);

// Neither field is required, unlike the two inside each entry.
void RigSkeletonReferenceAttacher::Describe(Engine::Type<RigSkeletonReferenceAttacher>& type) {
    type.Field("rigBoneReferences", &RigSkeletonReferenceAttacher::rigBoneReferences)
        .Field("skeletonUtility", &RigSkeletonReferenceAttacher::skeletonUtility);
}

}  // namespace Orvex

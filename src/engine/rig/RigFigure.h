#pragma once

#include <vector>

#include "engine/rig/RigPose.h"
#include "engine/rig/RigSkin.h"

namespace Engine {

class RigDefinition;

/// A rig definition dressed in a skin and put in a pose: where its bones are and which sprites show.
class RigFigure {
public:
    struct Piece {
        const Sprite* sprite;
        Affine placement;  // From the drawing to the rig's local space.
        Color color;
    };

    /// Wears `skin` over the definition's "default" skin. What the definition has no slot or bone for is passed over.
    void Dress(const RigDefinition& newDefinition, const RigSkin& skin);
    /// Allocates nothing.
    void Arrange(const RigPose& pose);

    /// Back to front.
    const std::vector<Piece>& Pieces() const { return pieces; }
    /// From the bone's own space, whose origin is its joint, to the rig's.
    Affine BoneToLocal(size_t bone) const;

private:
    struct Bone {
        Vec2 joint;
        Affine placement;
    };
    struct Slot {
        const Sprite* Find(std::string_view picture) const;

        RigSkin::ByName<const Sprite*> pictures;
        Color tint;
    };

    void PlaceBones(const RigPose& pose);
    void CollectPieces(const RigPose& pose);

    const RigDefinition* definition = nullptr;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Piece> pieces;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/rig/RigAnimation.h"
#include "engine/rig/RigSkin.h"

namespace Engine {

class Texture;

/// A cut-out figure: its bones, the slots that ride on them, its skins and its animations. See docs/content/rigs.md.
class RigDefinition : public Asset {
public:
    struct Bone {
        std::string name;
        Vec2 joint;                    // Y up from the origin.
        std::optional<size_t> parent;  // Always an earlier bone.
    };
    struct Slot {
        std::string name;
        size_t bone = 0;
        std::string picture{MAIN_PICTURE};
        Color tint;
        std::string sharedTint;  // The name under which skins colour it, if it has one.
    };

    static void Describe(Type<RigDefinition>& type);

    const std::vector<Bone>& Bones() const { return bones; }
    /// Back to front.
    const std::vector<Slot>& Slots() const { return slots; }
    const std::vector<RigAnimation>& Animations() const { return animations; }
    const std::vector<const RigAnimation*>& AmbientAnimations() const { return ambientAnimations; }
    /// May be empty.
    const std::string& InitialSkin() const { return initialSkin; }

    /// These give none for an unknown name.
    std::optional<size_t> FindBone(std::string_view name) const;
    std::optional<size_t> FindSlot(std::string_view name) const;
    const RigSkin* FindSkin(std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;
    /// The atlas pages that the pictures of its skins lie on, each once.
    std::vector<const Texture*> Pages() const;

    /// For reading content: these throw a `ContentError` at `where` for an unknown name.
    size_t BoneNamed(std::string_view name, const Node& where) const;
    size_t SlotNamed(std::string_view name, const Node& where) const;
    const std::string& PictureNamed(std::string_view slot, const Node& where) const;

    /// From the coordinates of the drawing's file, which have y down.
    Vec2 FromDrawing(Vec2 point) const { return {point.x - origin.x, origin.y - point.y}; }

private:
    void OnLoaded() override;
    void ReadBone(const Node& node);
    void ReadSlot(const Node& node);
    void ReadAmbient(const Node& name);
    bool IsSharedTint(std::string_view name) const;
    void CheckInitialSkin(Findings& findings) const;

    // As authored. The sections refer to one another, so they are read in order once all are there.
    std::string art;
    Vec2 origin{0};
    std::string initialSkin;
    Node boneSection, slotSection, skinSection, animationSection, ambientSection;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    RigSkin::ByName<RigSkin> skins;
    std::vector<RigAnimation> animations;
    std::vector<const RigAnimation*> ambientAnimations;
};

}  // namespace Engine

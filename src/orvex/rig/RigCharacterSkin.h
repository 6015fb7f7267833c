#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rig/RigSkin.h"

namespace Engine {
class Findings;
class RigDefinition;
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {

/// The recipe for a character's look: a base skin, then an expression, then attachments, each laid over the last.
class RigCharacterSkin {
public:
    /// One choice that is rolled for each visit, such as a hat.
    struct RandomAttachment {
        static void Describe(Engine::Type<RandomAttachment>& type);

        /// A skin's name, or nothing.
        std::string GetRandomAttachment(bool excludeLastItem) const;

        std::string attachmentName;  // Earlier picks are remembered under it.
        float chance = 100;          // percent
        std::vector<std::string> skinAttachmentList;
    };

    static void Describe(Engine::Type<RigCharacterSkin>& type);

    bool IsValid() const { return skeletonDataAsset && !baseSkin.empty(); }
    /// `expression` is a skin's full name. Skins that the rig lacks are left out.
    Engine::RigSkin BuildSkin(std::string_view expression) const;
    /// A recipe for one visit, with its attachments settled.
    std::shared_ptr<RigCharacterSkin> CreateSkin() const;

    Engine::Ref<const Engine::RigDefinition> skeletonDataAsset;
    std::string baseSkin;  // "Group/Outfit"
    /// Whether missing skins are warned about. The display that takes the recipe sets it.
    bool showDebug = false;
    bool useRandomAttachment = true;
    bool excludeLastSelectedItem = true;
    std::vector<RandomAttachment> randomAttachmentList;
    std::vector<std::string> skinAttachmentList;

private:
    void MergeSkin(Engine::RigSkin& look, std::string_view name) const;
    void CheckSkins(Engine::Findings& findings) const;
};

}  // namespace Orvex

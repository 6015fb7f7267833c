#pragma once

#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/rig/RigSkin.h"

namespace Engine {

class RigDefinition;

/// Reads the skins of a definition whose bones and slots are known. A line with a mistake is logged and left out.
class SkinReader {
public:
    /// Sprite names without a '/' are looked for in the drawing `art`.
    SkinReader(const RigDefinition& definition, const Node& section, std::string art);

    RigSkin::ByName<RigSkin> ReadAll();

private:
    const RigSkin& Read(const Node& node);
    void Include(RigSkin& skin, const Node& name);
    void ReadEntry(RigSkin& skin, const Node& entry, const Node& node) const;
    void ReadTint(RigSkin& skin, const Node& entry) const;
    void ReadJoint(RigSkin& skin, const Node& entry) const;
    void SetPicture(RigSkin& skin, const std::string& place, const Node& spriteName, const Node& node) const;
    static void TakeVariant(RigSkin& skin, const Node& variant);

    const RigDefinition& definition;
    const Node& section;
    std::string art;
    RigSkin::ByName<RigSkin> skins;
    std::vector<const Node*> unfinished;  // The chain of includes that is being read.
};

}  // namespace Engine

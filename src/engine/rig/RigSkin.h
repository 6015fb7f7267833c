#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Sprite;

/// The picture that a slot shows unless an animation asks for another, and the name that shows nothing.
inline constexpr std::string_view MAIN_PICTURE = "main";
inline constexpr std::string_view NO_PICTURE = "none";

/// What a rig wears. A look is composed by merging named skins into an empty one. It goes by names alone, so it fits
/// any rig that has those slots.
struct RigSkin {
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    /// Lays `other` over this skin: it wins for each picture, tint and joint that it mentions.
    void Merge(const RigSkin& other);

    ByName<ByName<const Sprite*>> pictures;  // By slot, then by picture. No sprite means emptied.
    ByName<Color> tints;                     // By slot, or by the name of a tint that slots share.
    ByName<Vec2> joints;                     // By bone, y up from the rig's origin.
};

}  // namespace Engine

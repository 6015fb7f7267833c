#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace Engine {

class Sprite;

/// Short names for the sprites that texts show inline.
class IconSheet : public Asset {
public:
    static void Describe(Type<IconSheet>& type);

    /// What <sprite name=x> shows: the icon of that name on any sheet, or else the sprite of that name, or none.
    static const Sprite* Find(std::string_view name);

private:
    std::map<std::string, Ref<Sprite>, std::less<>> icons;
};

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Findings;
class Sprite;
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {

/// A picture that changes with the language. Content writes a bare sprite for one that does not.
struct LocSpriteHelper {
    /// Content writes `[language, sprite]`.
    struct SpriteData {
        static void Describe(Engine::Type<SpriteData>& type);

        bool IsSameLanguage(std::string_view other) const { return language == other; }
        void CheckLanguage(Engine::Findings& findings) const;

        std::string language;  // By its name: "English".
        Engine::Ref<Engine::Sprite> sprite;
    };

    static void Describe(Engine::Type<LocSpriteHelper>& type);

    /// That of the first entry for the language, even if it has none; without an entry, the default.
    Engine::Sprite* GetSprite(std::string_view language) const;
    /// For the current language.
    Engine::Sprite* GetSprite() const;

    Engine::Ref<Engine::Sprite> defaultSprite;
    std::vector<SpriteData> spriteDataList;
};

}  // namespace Orvex

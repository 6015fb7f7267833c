#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Which face of a font family.
struct FontStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const FontStyle&) const = default;
};

/// One character as it is shown, with what the tags around it say.
struct RichCharacter {
    /// Stands for an inline sprite.
    static constexpr char32_t ICON = 0xFFFC;

    char32_t code = 0;
    FontStyle style;
    bool struck = false;
    float scale = 1;             ///< Of the text's size.
    std::optional<Color> color;  ///< None takes the text's own.
    int icon = -1;               ///< Index into `RichText::iconNames`.
    int sourceEnd = 0;           ///< How many characters of the source, tags included, lie up to and with this one.
};

/// A source text with its tags worked out: <b>, <i>, <s>, <color=#RRGGBB[AA]>, <size=N%> and <sprite name=x>. Whatever
/// is not one of these, well formed, is shown as it stands.
struct RichText {
    static RichText Parse(std::string_view source, FontStyle style = {});
    /// Sees no tags: for what the player has typed.
    static RichText Literal(std::string_view source, FontStyle style = {});

    /// Up to `count` characters, without the icons among them.
    std::string Plain(int count = std::numeric_limits<int>::max()) const;
    /// Forgets the first `count` characters. The rest keep their styles and their places in the source.
    void DropFront(int count);

    std::vector<RichCharacter> characters;
    std::vector<std::string> iconNames;
    /// The part of the source that this covers, in characters.
    int sourceBegin = 0, sourceEnd = 0;
};

}  // namespace Engine

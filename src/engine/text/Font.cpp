/*
 * Picks the font file that draws a character in a given style, opening files on demand and keeping
 * them in `faces`. `FaceFor` tries this family before its fallbacks, and both go through `FaceIn`
 * to settle for the nearest style present.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Font);

void Font::Describe(Type<Font>& type) {
    type.Required("regular", &Font::regular)
        .Field("bold", &Font::bold)
        .Field("italic", &Font::italic)
        .Field("boldItalic", &Font::boldItalic)
        .Field("fallbacks", &Font::fallbacks)
        .Field("lineHeight", &Font::lineHeight)
        .Rule(&Font::CheckFiles);
}

const FontFace& Font::FaceFor(char32_t character, FontStyle style) const {
    const FontFace& own = FaceIn(style);
    if (own.Has(character)) return own;
    // Asks the fallback's own faces, not its fallbacks, so fonts that name each other cannot loop.
    for (const Ref<Font>& fallback : fallbacks) {
        if (fallback && fallback->FaceIn(style).Has(character)) return fallback->FaceIn(style);
    }
    return own;
}

const FontFace& Font::FaceIn(FontStyle style) const {
    if (style.bold && style.italic && !boldItalic.empty()) return Open(boldItalic);
    if (style.bold && !bold.empty()) return Open(bold);
    if (style.italic && !italic.empty()) return Open(italic);
    return Open(regular);
}

const FontFace& Font::Open(const std::string& file) const {
    if (const auto face = faces.find(file); face != faces.end()) return face->second;
    const std::optional<std::filesystem::path> path = Files().Locate("fonts/" + file);
    if (!path) throw std::runtime_error(fmt::format("unknown font file '{}'", file));
    // Map entries stay in place as others are added, so references handed out earlier remain
    // valid.
    return faces.try_emplace(file, *path).first->second;
}

void Font::CheckFiles(Findings&) const {
    for (const std::string* file : {&regular, &bold, &italic, &boldItalic}) {
        // Opening a named file here makes a bad one throw when the rule runs.
        if (!file->empty()) Open(*file);
    }
}

}  // namespace Engine

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"

namespace Engine {

/// A family of font files, and the fonts that supply the characters it lacks. A file is opened when first needed.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// The face that draws `character`: the nearest in style of this family, or else of the first fallback that has it.
    const FontFace& FaceFor(char32_t character, FontStyle style) const;

    /// Ems.
    float LineHeight() const { return lineHeight; }
    float CapHeight() const { return Open(regular).CapHeight(); }

private:
    const FontFace& FaceIn(FontStyle style) const;
    const FontFace& Open(const std::string& file) const;
    void CheckFiles(Findings& findings) const;

    // Names of files in the fonts folder.
    std::string regular, bold, italic, boldItalic;
    std::vector<Ref<Font>> fallbacks;
    float lineHeight = 1.2f;

    mutable std::map<std::string, FontFace> faces;
};

}  // namespace Engine

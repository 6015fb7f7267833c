/*
 * Turns the icon names in rich texts into sprites, and checks the texts of all terms against the
 * same lookup, so that a name with no sprite is logged with the place of its term.
 */
#include "engine/text/IconSheet.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentCheck.h"
#include "engine/localization/TermTable.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"

namespace Engine {
namespace {

void CheckIconsIn(std::string_view text, const SourceLocation& where) {
    for (const std::string& name : RichText::Parse(text).iconNames) {
        // A name such as `item_{0}` is not complete yet, and looking it up would report a false
        // error.
        const bool isPlaceholder = name.find('{') != name.npos;
        if (isPlaceholder || IconSheet::Find(name)) continue;
        Log::Error(ContentError(where, fmt::format("unknown icon '{}'", name)).what());
    }
}

void CheckIconsInTerms() {
    for (const auto& [key, entry] : Service<TermTable>().Entries()) {
        for (const auto& [code, text] : entry.texts) CheckIconsIn(text, entry.location);
    }
}

}  // namespace

ENGINE_REGISTER(IconSheet);
ENGINE_CONTENT_RULE(CheckIconsInTerms);

void IconSheet::Describe(Type<IconSheet>& type) {
    type.Required("icons", &IconSheet::icons);
}

const Sprite* IconSheet::Find(std::string_view name) {
    for (const IconSheet* sheet : Assets().All<IconSheet>()) {
        // The first sheet that has the name ends the search, even if its reference yields null.
        if (const auto icon = sheet->icons.find(name); icon != sheet->icons.end()) return icon->second.Get();
    }
    return Assets().Find<Sprite>(name);
}

}  // namespace Engine

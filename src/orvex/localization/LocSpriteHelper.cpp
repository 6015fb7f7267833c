/*
 * Picks the sprite for a language from a list of entries, with a default to fall back on. Describe
 * sets out how both types are written in content, and CheckLanguage reports an entry whose
 * language is unknown. The lookup compares names exactly, so an entry must spell its language just
 * as Localization does.
 */
#include "orvex/localization/LocSpriteHelper.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace Orvex {

void LocSpriteHelper::SpriteData::Describe(Engine::Type<SpriteData>& type) {
    type.Required("language", &SpriteData::language)
        .Field("sprite", &SpriteData::sprite)
        .ShortForm([](SpriteData& data, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, data.language, data.sprite);
        })
        .Rule(&SpriteData::CheckLanguage);
}

void LocSpriteHelper::SpriteData::CheckLanguage(Engine::Findings& findings) const {
    if (!Engine::Service<Engine::Localization>().FindLanguage(language))
        findings.Error(fmt::format("unknown language '{}'", language), "language");
}

void LocSpriteHelper::Describe(Engine::Type<LocSpriteHelper>& type) {
    type.Field("defaultSprite", &LocSpriteHelper::defaultSprite)
        .Field("spriteDataList", &LocSpriteHelper::spriteDataList)
        .ShortForm(&LocSpriteHelper::defaultSprite);
}

Engine::Sprite* LocSpriteHelper::GetSprite(std::string_view language) const {
    for (const SpriteData& data : spriteDataList) {
        // An empty name matches no entry and so ends at the default. The first match wins: with
        // English listed for sprite a and again for sprite b, the answer is a, even if a is null.
        if (!language.empty() && data.IsSameLanguage(language)) return data.sprite.Get();
    }
    return defaultSprite.Get();
}

Engine::Sprite* LocSpriteHelper::GetSprite() const {
    return GetSprite(Engine::Service<Engine::Localization>().CurrentLanguage().Name());
}

}  // namespace Orvex

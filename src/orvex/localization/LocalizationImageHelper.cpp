/*
 * Shows the sprite for the current language on an Image, when enabled, when the language changes
 * and when new data is set. UpdateSprite is the one place that writes to the image, and the other
 * paths lead to it. The subscription made in OnCreated holds this pointer, so OnDestroyed has to
 * take it back.
 */
#include "orvex/localization/LocalizationImageHelper.h"

#include <utility>

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Orvex {

ENGINE_REGISTER(LocalizationImageHelper);

void LocalizationImageHelper::Describe(Engine::Type<LocalizationImageHelper>& type) {
    type.Field("targetImage", &LocalizationImageHelper::targetImage)
        .Field("locSpriteHelper", &LocalizationImageHelper::locSpriteHelper)
        .Action("UpdateSprite", &LocalizationImageHelper::UpdateSprite);
}

void LocalizationImageHelper::SetLocalizationData(LocSpriteHelper newHelper) {
    locSpriteHelper = std::move(newHelper);
    UpdateSprite();
}

void LocalizationImageHelper::UpdateSprite() const {
    Engine::Sprite* sprite = locSpriteHelper.GetSprite();
    // Data may be set before there is a target; it is kept, and the next update shows it.
    if (targetImage && sprite) targetImage->SetSprite(sprite);
}

void LocalizationImageHelper::OnCreated() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &LocalizationImageHelper::UpdateSprite});
    if (!targetImage) targetImage = GetComponent<Engine::Image>();
}

void LocalizationImageHelper::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.RemoveAllOf(this);
}

ENGINE_REGISTER(LocalizationSpriteHelper);

void LocalizationSpriteHelper::Describe(Engine::Type<LocalizationSpriteHelper>& type) {
    // The inherited targetImage goes by another name in content here. The base description is not
    // included, so a field added there must be repeated here.
    type.Field("targetSprite", &LocalizationSpriteHelper::targetImage)
        .Field("locSpriteHelper", &LocalizationSpriteHelper::locSpriteHelper)
        .Action("UpdateSprite", &LocalizationSpriteHelper::UpdateSprite);
}

}  // namespace Orvex

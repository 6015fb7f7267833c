#pragma once

#include "engine/scene/Component.h"
#include "orvex/localization/LocSpriteHelper.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orvex {

/// Keeps an image's picture in the current language. Where there is none, the image keeps what it has.
class LocalizationImageHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationImageHelper>& type);

    void SetLocalizationData(LocSpriteHelper newHelper);
    void UpdateSprite() const;

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateSprite(); }
    void OnDestroyed() override;

    Engine::Ref<Engine::Image> targetImage;  // By default the one beside it.
    LocSpriteHelper locSpriteHelper;
};

/// The same for a picture in the world.
class LocalizationSpriteHelper : public LocalizationImageHelper {
public:
    static void Describe(Engine::Type<LocalizationSpriteHelper>& type);
};

}  // namespace Orvex

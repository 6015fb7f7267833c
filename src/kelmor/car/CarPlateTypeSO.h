#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace Kelmor {

/// A kind of number plate.
class CarPlateTypeSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<CarPlateTypeSO>& type);

    Engine::Sprite* GetPlateSprite() const { return plateSprite.Get(); }

    Engine::Ref<Engine::Sprite> plateSprite;
};

}  // namespace Kelmor

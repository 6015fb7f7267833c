#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/ui/view/ImageColorEffect.h"

namespace Kelmor {

using SpriteEffectData = ImageEffectData;

/// Switches pictures in the world between their normal colours and those of an effect.
class SpriteColorEffect : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteColorEffect>& type);

    void ApplyColorEffect(bool isActive) const;

private:
    std::vector<SpriteEffectData> spriteEffectDataList;
    Engine::WiredEvent onEffectSpriteEvent, onNormalSpriteEvent;
};

}  // namespace Kelmor

/*
 * Colours a list of pictures by one flag and raises the matching event, in the same way as
 * ImageColorEffect, whose data type it reuses under another name.
 */
#include "kelmor/ui/view/SpriteColorEffect.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(SpriteColorEffect);

void SpriteColorEffect::Describe(Engine::Type<SpriteColorEffect>& type) {
    type.Field("spriteEffectDataList", &SpriteColorEffect::spriteEffectDataList)
        .Field("onEffectSpriteEvent", &SpriteColorEffect::onEffectSpriteEvent)
        .Field("onNormalSpriteEvent", &SpriteColorEffect::onNormalSpriteEvent)
        .Action("ApplyColorEffect", &SpriteColorEffect::ApplyColorEffect);
}

void SpriteColorEffect::ApplyColorEffect(bool isActive) const {
    // Colours are set first, so the event is raised when the pictures have already changed.
    for (const SpriteEffectData& data : spriteEffectDataList) data.Apply(isActive);
    (isActive ? onEffectSpriteEvent : onNormalSpriteEvent).Invoke();
}

}  // namespace Kelmor

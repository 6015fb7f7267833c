/*
 * Sets the listed pictures to one of their two colours by a single flag, then raises the event
 * that belongs to that state. No state is kept, so applying the same flag twice sets the colours
 * and raises the event again.
 */
#include "kelmor/ui/view/ImageColorEffect.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"

namespace Kelmor {

void ImageEffectData::Describe(Engine::Type<ImageEffectData>& type) {
    type.Required("sprite", &ImageEffectData::sprite)
        .Field("normalColor", &ImageEffectData::normalColor)
        .Field("effectColor", &ImageEffectData::effectColor)
        .ShortForm([](ImageEffectData& data, const Engine::Node& node, Engine::Reader& reader) {
            // The order here must match the order in which content lists the three items, as
            // nothing in a bare list names them.
            reader.ReadItems(node, data.sprite, data.normalColor, data.effectColor);
        });
}

void ImageEffectData::Apply(bool isActive) const {
    sprite->SetColor(isActive ? effectColor : normalColor);
}

ENGINE_REGISTER(ImageColorEffect);

void ImageColorEffect::Describe(Engine::Type<ImageColorEffect>& type) {
    type.Field("imageEffectDataList", &ImageColorEffect::imageEffectDataList)
        .Field("onEffectImageEvent", &ImageColorEffect::onEffectImageEvent)
        .Field("onNormalImageEvent", &ImageColorEffect::onNormalImageEvent)
        .Action("ApplyColorEffect", &ImageColorEffect::ApplyColorEffect);
}

void ImageColorEffect::ApplyColorEffect(bool isActive) const {
    for (const ImageEffectData& data : imageEffectDataList) data.Apply(isActive);
    (isActive ? onEffectImageEvent : onNormalImageEvent).Invoke();
}

}  // namespace Kelmor

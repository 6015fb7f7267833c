/*
 * A swap runs through all entries, and each entry puts one of its two sprites on all of its
 * images. No record is kept of which set is showing, so a repeated call sets the same sprites
 * again.
 */
#include "orvex/ui/ImageSwap.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Orvex {

void ImageSwap::SwapData::Describe(Engine::Type<SwapData>& type) {
    type.Required("targetImageList", &SwapData::targetImageList)
        .Field("originalSprite", &SwapData::originalSprite)
        .Field("variantSprite", &SwapData::variantSprite);
}

void ImageSwap::SwapData::Show(const Engine::Ref<Engine::Sprite>& sprite) const {
    for (const auto& image : targetImageList) {
        image->SetSprite(sprite);
        image->SetOverrideSprite(nullptr);  // Or a control's look would hide the change.
    }
}

ENGINE_REGISTER(ImageSwap);

void ImageSwap::Describe(Engine::Type<ImageSwap>& type) {
    type.Required("swapDataList", &ImageSwap::swapDataList)
        .Action("SwapToOriginal", &ImageSwap::SwapToOriginal)
        .Action("SwapToVariant", &ImageSwap::SwapToVariant);
}

void ImageSwap::SwapToOriginal() const {
    // Entries are applied in list order, so an image listed in two of them ends with the sprite of
    // the later one.
    for (const SwapData& data : swapDataList) data.SwapToOriginal();
}

void ImageSwap::SwapToVariant() const {
    for (const SwapData& data : swapDataList) data.SwapToVariant();
}

}  // namespace Orvex

/*
 * Registers a gallery item's fields and works out the title and picture that stand for it, each of
 * which depends on what the item has been given.
 */
#include "kelmor/gallery/GallerySO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/pamphlet/PamphletSO.h"

namespace Kelmor {

ENGINE_REGISTER(GallerySO);

void GallerySO::Describe(Engine::Type<GallerySO>& type) {
    type.Base<DatabaseableSO>()
        .Field("thumbnailSprite", &GallerySO::thumbnailSprite)
        .Field("titleTextHelper", &GallerySO::titleTextHelper)
        .Field("galleryType", &GallerySO::galleryType)
        .Field("cutsceneSO", &GallerySO::cutsceneSO)
        .Field("dialogData", &GallerySO::dialogData)
        .Field("pamphlet", &GallerySO::pamphlet)
        .Field("variantPamphletList", &GallerySO::variantPamphletList);
}

std::string GallerySO::TitleText() const {
    return titleTextHelper.GetKey().empty() ? "No Title" : titleTextHelper.Text();
}

Engine::Sprite* GallerySO::ThumbnailImage() const {
    // For a pamphlet item thumbnailSprite is ignored, and an unset pamphlet gives null, so callers
    // must be ready for no picture.
    if (galleryType != GalleryType::Pamphlet) return thumbnailSprite.Get();
    return pamphlet ? pamphlet->largeLocalizeImage.GetSprite() : nullptr;
}

}  // namespace Kelmor

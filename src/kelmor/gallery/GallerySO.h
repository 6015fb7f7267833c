#pragma once

#include <string>
#include <vector>

#include "kelmor/dialog_system/request/DialogData.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Engine {
class Sprite;
}

namespace Kelmor {

class CutsceneSO;
class PamphletSO;

/// Something that the story has shown and the gallery can show again.
class GallerySO : public Orvex::DatabaseableSO {
public:
    enum class GalleryType { Cutscene, Dialogue, Pamphlet, Diary };

    static void Describe(Engine::Type<GallerySO>& type);

    std::string TitleText() const;
    /// A flyer is its own picture, in the player's language.
    Engine::Sprite* ThumbnailImage() const;

    GalleryType galleryType = GalleryType::Cutscene;
    Engine::Ref<CutsceneSO> cutsceneSO;
    DialogData dialogData;
    Engine::Ref<PamphletSO> pamphlet;
    /// Other flyers that unlock it.
    std::vector<Engine::Ref<PamphletSO>> variantPamphletList;

private:
    Engine::Ref<Engine::Sprite> thumbnailSprite;
    Orvex::LocTextHelper titleTextHelper;
};

}  // namespace Kelmor

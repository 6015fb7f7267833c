#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/gallery/GalleryEntry.h"

namespace Kelmor {

class GalleryWindow;

/// One page of the gallery, with a tile for each item of its kinds.
class GalleryPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<GalleryPanel>& type);

    /// Leaves it hidden.
    void Initialize(GalleryWindow& window);
    /// Removes the tiles that were placed to see the layout by.
    void DestroyPreviewEditor();

    bool IsSameGalleryType(GallerySO::GalleryType galleryType) const;
    void ShowPanel(bool isShow);
    /// What the panel's own button does, which its first kind decides.
    void PlayGallery() const;

protected:
    void OnCreated() override;

private:
    void UpdateAndSetEntry();

    Engine::Ref<Engine::Object> contentRect;
    Engine::Template<GalleryEntry> galleryEntryPrefab;
    std::vector<GallerySO::GalleryType> shownTypeList;
    Engine::Ref<Engine::Button> panelButton;
    Engine::WiredEvent onPanelClicked;

    std::vector<Engine::Ref<GalleryEntry>> galleryEntries;
    Engine::Ref<GalleryWindow> galleryWindow;
};

}  // namespace Kelmor

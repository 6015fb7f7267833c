/*
 * Fills one gallery page with tiles and shows or hides it. GalleryWindow clears the preview tiles,
 * then calls Initialize, which stores the window that later supplies items, unlocked flags and
 * click handling. Opening the page refreshes its tiles, and galleryEntries keeps them between
 * openings as a pool.
 */
#include "kelmor/gallery/GalleryPanel.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gallery/GalleryWindow.h"

namespace Kelmor {

ENGINE_REGISTER(GalleryPanel);

void GalleryPanel::Describe(Engine::Type<GalleryPanel>& type) {
    type.Required("contentRect", &GalleryPanel::contentRect)
        .Required("galleryEntryPrefab", &GalleryPanel::galleryEntryPrefab)
        .Field("shownTypeList", &GalleryPanel::shownTypeList)
        .Field("panelButton", &GalleryPanel::panelButton)
        .Field("onPanelClicked", &GalleryPanel::onPanelClicked);
}

void GalleryPanel::OnCreated() {
    if (panelButton) panelButton->onClick.AddListener({this, &GalleryPanel::PlayGallery});
}

void GalleryPanel::Initialize(GalleryWindow& window) {
    galleryWindow = &window;
    ShowPanel(false);
}

void GalleryPanel::DestroyPreviewEditor() {
    for (const auto* preview : contentRect->GetComponentsInChildren<GalleryEntry>(Engine::Search::IncludeInactive)) {
        preview->GetObject().Destroy();
    }
    galleryEntries.clear();
}

bool GalleryPanel::IsSameGalleryType(GallerySO::GalleryType galleryType) const {
    return std::ranges::count(shownTypeList, galleryType) > 0;
}

void GalleryPanel::ShowPanel(bool isShow) {
    // Tiles are refreshed before the page becomes active, so items unlocked since the last opening
    // appear at once.
    if (isShow) UpdateAndSetEntry();
    GetObject().SetActive(isShow);
}

void GalleryPanel::UpdateAndSetEntry() {
    const GalleryEntry::ClickAction show{
        galleryWindow.Get(), [window = galleryWindow](const GalleryEntry& entry) { window->ShowGallery(entry); }};
    size_t shown = 0;
    for (const auto& item : galleryWindow->GetItems()) {
        if (!IsSameGalleryType(item->galleryType)) continue;
        // The pool grows only when it runs out. With five tiles and three matching items, the
        // first three are refilled and the loop below hides the other two.
        if (shown == galleryEntries.size()) galleryEntries.emplace_back(&galleryEntryPrefab.Instantiate(&*contentRect));
        GalleryEntry& entry = *galleryEntries[shown++];
        entry.GetObject().SetActive(true);
        entry.SetEntry(item.Get(), galleryWindow->IsUnlocked(*item), show);
    }
    for (size_t spare = shown; spare < galleryEntries.size(); ++spare)
        galleryEntries[spare]->GetObject().SetActive(false);
}

void GalleryPanel::PlayGallery() const {
    if (shownTypeList.empty()) return;
    // GalleryWindow acts here only on Diary; for another first kind just the wired event runs.
    galleryWindow->ShowGallery(shownTypeList.front());
    onPanelClicked.Invoke();
}

}  // namespace Kelmor

/*
 * Runs the gallery window: tabs open panels, panels make tiles, and a clicked tile comes back to
 * ShowGallery, which plays its cutscene or dialogue. Playback goes out as channel events, with the
 * rest handled in callbacks. The blocker is the state they share: it goes up before a request or a
 * wait and comes down in a callback, or when the loader drops the request. The diary takes its own
 * path, through a delay and a fade, and a stored preference makes its button blink until it has
 * been clicked.
 */
#include "kelmor/gallery/GalleryWindow.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/gallery/GalleryPanel.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "kelmor/ui/button/TweenButton.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/save_system/PreferenceStorage.h"
#include "orvex/save_system/database/GenericDatabaseSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

using Engine::Callback;
using Orvex::SceneLoader;

namespace {

constexpr const char* DIARY_CLICKED_KEY = "Diary Clicked";

bool IsDiaryNew() {
    return Orvex::PreferenceStorage::GetInt(DIARY_CLICKED_KEY) == 0;
}

}  // namespace

ENGINE_REGISTER(GalleryWindow);

void GalleryWindow::Describe(Engine::Type<GalleryWindow>& type) {
    using Self = GalleryWindow;
    type.Base<BaseWindow>()
        .Required("globalProgressSO", &Self::globalProgressSO)
        .Required("galleryDatabaseSO", &Self::galleryDatabaseSO)
        .Required("blocker", &Self::blocker)
        .Required("galleryPanelList", &Self::galleryPanelList)
        .Required("cutsceneLoadRequestChannel", &Self::cutsceneLoadRequestChannel)
        .Required("playDialogChannel", &Self::playDialogChannel)
        .Required("musicPlayerChannel", &Self::musicPlayerChannel)
        .Required("dialogScene", &Self::dialogScene)
        .Required("dialogLoadRequestChannel", &Self::dialogLoadRequestChannel)
        .Required("diaryScene", &Self::diaryScene)
        .Required("diaryLoadRequestChannel", &Self::diaryLoadRequestChannel)
        .Field("delayBeforeLoadDiary", &Self::delayBeforeLoadDiary)
        .Required("screenFadeChannel", &Self::screenFadeChannel)
        .Field("fadeDuration", &Self::fadeDuration)
        .Required("diaryButton", &Self::diaryButton)
        .Required("diaryButtonBlink", &Self::diaryButtonBlink)
        .Action("ShowGallery", [](Self& self, GalleryType galleryType) { self.ShowGallery(galleryType); });
}

void GalleryWindow::OnInitialize() {
    for (const auto& [tab, panel] : galleryPanelList) {
        tab->AddListener({this, [this, panel = panel] { OpenPanel(panel.Get()); }});
        // Preview tiles go before any opening can add real ones, which this call would also
        // destroy.
        panel->DestroyPreviewEditor();
        panel->Initialize(*this);
    }
    // Once the click is stored, later sessions skip this listener. Within this one it stays
    // attached, and further clicks just store 1 again.
    if (IsDiaryNew()) diaryButton->onClick.AddListener({this, &GalleryWindow::MarkDiaryClicked});
}

void GalleryWindow::MarkDiaryClicked() const {
    diaryButtonBlink->StopBlink();
    Orvex::PreferenceStorage::SetPreference(DIARY_CLICKED_KEY, 1);
}

// Browsing.

void GalleryWindow::OpenWindow(GalleryType galleryType) {
    OpenWindow(nullptr, nullptr, /*useTransition=*/true);
    OpenPanel(GetPanel(galleryType));
    if (IsDiaryNew()) diaryButtonBlink->StartBlink();
}

std::vector<Engine::Ref<GallerySO>> GalleryWindow::GetItems() const {
    return galleryDatabaseSO->GetObjectAssetList<GallerySO>();
}

bool GalleryWindow::IsUnlocked(const GallerySO& item) const {
    return globalProgressSO->GetGlobalProgressData().HasUnlockedGallery(&item);
}

GalleryPanel* GalleryWindow::GetPanel(GalleryType galleryType) const {
    for (const auto& [tab, panel] : galleryPanelList) {
        if (panel->IsSameGalleryType(galleryType)) return panel.Get();
    }
    return nullptr;
}

void GalleryWindow::OpenPanel(const GalleryPanel* panel) const {
    for (const auto& [tab, listed] : galleryPanelList) {
        // Each call sets every panel, so pages other than the chosen one are hidden, and opening
        // the current page again refreshes its tiles.
        listed->ShowPanel(listed == panel);
        if (listed == panel) tab->TrySetSelectedStateAnimation();
    }
}

// Playing.

void GalleryWindow::ShowGallery(const GalleryEntry& entry) {
    const GallerySO* item = entry.IsUnlocked() ? entry.GetGallerySO() : nullptr;
    // The tile's wired event runs first, for success or failure alike. A locked tile goes no
    // further, and Pamphlet or Diary items have only that event.
    entry.ClickEvent(item != nullptr);
    if (!item) return;
    if (item->galleryType == GalleryType::Dialogue) PlayDialogGallery(*item);
    if (item->galleryType == GalleryType::Cutscene) PlayGalleryCutscene(*item);
}

void GalleryWindow::ShowGallery(GalleryType galleryType) {
    if (galleryType == GalleryType::Diary) PlayDiary();
}

void GalleryWindow::PlayGalleryCutscene(const GallerySO& item) {
    RequestScene(cutsceneLoadRequestChannel, item.cutsceneSO, {this, &GalleryWindow::Unblock});
}

void GalleryWindow::PlayDialogGallery(const GallerySO& item) {
    // With the dialogue scene already there, nothing has to load. Otherwise the callback holds
    // item by reference, so the asset must outlive the load.
    if (SceneLoader::CheckIfSceneLoaded(*dialogScene)) return PlayDialog(item);
    RequestScene(dialogLoadRequestChannel, dialogScene, {this, [this, &item] { PlayDialog(item); }});
}

void GalleryWindow::PlayDialog(const GallerySO& item) {
    blocker->SetActive(true);
    playDialogChannel->RaiseEvent(item.dialogData, {this, &GalleryWindow::OnDialogFinished});
}

void GalleryWindow::OnDialogFinished() const {
    // Asks for the loaded scene's own track again. Without a loaded scene the music is left alone,
    // but the window is unblocked either way.
    if (const auto* menu = SceneLoader::CurrentLoadedScene()) {
        musicPlayerChannel->RaiseEvent(menu->musicTrack, /*isContinueLast=*/true);
    }
    Unblock();
}

void GalleryWindow::PlayDiary() {
    // Blocked before the wait, so that a second click does not start another diary load meanwhile.
    // With the defaults, the fade starts after 3 seconds and LoadDiary follows it, about 4 seconds
    // after the click.
    blocker->SetActive(true);
    const auto fadeOut = [this] { screenFadeChannel->FadeOut(fadeDuration, {this, &GalleryWindow::LoadDiary}); };
    StartRoutine(Orvex::Utils::WaitRoutine(delayBeforeLoadDiary, {this, fadeOut}));
}

void GalleryWindow::LoadDiary() {
    // No callback is given, so nothing here takes the blocker down once the scene is accepted;
    // only a dropped request does.
    RequestScene(diaryLoadRequestChannel, diaryScene, nullptr);
    screenFadeChannel->FadeIn(0);  // Fades nest, so the loader's own keeps the screen black.
}

void GalleryWindow::RequestScene(const LoadChannel& channel, Engine::Ref<Orvex::GameSceneDataSO> scene,
                                 Callback<> callback) {
    blocker->SetActive(true);
    channel->RaiseEvent(
        {.scene = std::move(scene), .callback = std::move(callback), .onDropped = {this, &GalleryWindow::Unblock}});
}

}  // namespace Kelmor

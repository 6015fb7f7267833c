#pragma once

#include <vector>

#include "kelmor/gallery/GallerySO.h"
#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/utility/value/Pair.h"

namespace Orvex {
class FadeEventChannelSO;
class GameSceneDataSO;
class GenericDatabaseSO;
class MusicPlayerEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class BlinkUIBehaviour;
class DialogEventChannelSO;
class GalleryEntry;
class GalleryPanel;
class GlobalProgressSO;
class TweenButton;

/// The title screen's album: tabbed pages of what the story has shown, each unlocked item ready to be played again.
class GalleryWindow : public BaseWindow {
public:
    using GalleryType = GallerySO::GalleryType;

    static void Describe(Engine::Type<GalleryWindow>& type);

    using BaseWindow::OpenWindow;
    void OpenWindow() { OpenWindow(GalleryType::Cutscene); }
    /// At the first page that shows that kind. Where none does, every page is hidden.
    void OpenWindow(GalleryType galleryType);

    std::vector<Engine::Ref<GallerySO>> GetItems() const;
    bool IsUnlocked(const GallerySO& item) const;

    /// Plays a cutscene or a conversation. The other kinds are shown by what is wired to their tile.
    void ShowGallery(const GalleryEntry& entry);
    /// Only the diary can be shown without an item.
    void ShowGallery(GalleryType galleryType);

protected:
    void OnInitialize() override;

private:
    using LoadChannel = Engine::Ref<Orvex::SceneLoadRequestEventChannelSO>;

    GalleryPanel* GetPanel(GalleryType galleryType) const;
    void OpenPanel(const GalleryPanel* panel) const;
    void MarkDiaryClicked() const;

    void PlayGalleryCutscene(const GallerySO& item);
    void PlayDialogGallery(const GallerySO& item);
    void PlayDialog(const GallerySO& item);
    void OnDialogFinished() const;
    void PlayDiary();
    void LoadDiary();
    /// Blocks the window, unless the loader drops the request.
    void RequestScene(const LoadChannel& channel, Engine::Ref<Orvex::GameSceneDataSO> scene,
                      Engine::Callback<> callback);
    void Unblock() const { blocker->SetActive(false); }

    Engine::Ref<GlobalProgressSO> globalProgressSO;
    Engine::Ref<Orvex::GenericDatabaseSO> galleryDatabaseSO;
    Engine::Ref<Engine::Object> blocker;
    std::vector<Orvex::Pair<Engine::Ref<TweenButton>, Engine::Ref<GalleryPanel>>> galleryPanelList;
    LoadChannel cutsceneLoadRequestChannel;

    // Conversations.
    Engine::Ref<DialogEventChannelSO> playDialogChannel;
    Engine::Ref<Orvex::MusicPlayerEventChannelSO> musicPlayerChannel;
    Engine::Ref<Orvex::GameSceneDataSO> dialogScene;
    LoadChannel dialogLoadRequestChannel;

    // The diary's sandbox. Times are in seconds.
    Engine::Ref<Orvex::GameSceneDataSO> diaryScene;
    LoadChannel diaryLoadRequestChannel;
    float delayBeforeLoadDiary = 3;
    Engine::Ref<Orvex::FadeEventChannelSO> screenFadeChannel;
    float fadeDuration = 1;
    Engine::Ref<Engine::Button> diaryButton;
    Engine::Ref<BlinkUIBehaviour> diaryButtonBlink;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/gallery/GallerySO.h"

namespace Orvex {
class BaseEventChannelSO;
class BoolVariableSO;
class GameSceneDataSO;
class GenericDatabaseSO;
class SceneDataEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
class DialogEventChannelSO;
class GlobalProgressSO;

/// Unlocks the gallery's items as the story shows them, and fills in those that earlier progress implies.
class GalleryManager : public Engine::Component {
public:
    static constexpr int NO_PROGRESS = -1;

    static void Describe(Engine::Type<GalleryManager>& type);

    /// Unlocks the prologue, and all that belongs to the days before the furthest one reached.
    void ForceInitialize() const;
    /// An ending counts as `maxDay`.
    int GetMaxReachedDay() const;
    bool HaveReachEnding() const;

    // Each unlocks the first item that shows it, if there is one.
    void AddUnlockedCutscene(const Engine::Ref<Orvex::GameSceneDataSO>& scene) const;
    void AddUnlockedDialog(const DialogData& dialogData) const { Unlock(FindGallery(dialogData)); }
    void AddUnlockedPamphlet(const PamphletSO* pamphlet) const { Unlock(FindGallery(pamphlet)); }
    void AddUnlockedPamphlet(const DaySO& day) const;

    GallerySO* FindGallery(const CutsceneSO* cutscene) const;
    GallerySO* FindGallery(const DialogData& dialogData) const;
    GallerySO* FindGallery(const PamphletSO* pamphlet) const;
    std::vector<Engine::Ref<GallerySO>> GetGalleryList(GallerySO::GalleryType galleryType) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Calls `use(channel, listener)` for everything that the manager hears.
    template <class Use>
    void ForEachListener(Use use);
    void OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& scene);
    void OnDayAnnounced(const DaySO* day) const;

    void UnlockDay(const DaySO& day) const;
    void Unlock(GallerySO* item) const;
    void CheckHasUnlockAllGallery() const;

    Engine::Ref<GlobalProgressSO> globalProgressSO;
    Engine::Ref<Orvex::GenericDatabaseSO> galleryDatabaseSO;
    int maxDay = 15;
    std::vector<Engine::Ref<CutsceneSO>> endingCutsceneList;
    Engine::Ref<CutsceneSO> introCutscene;
    Engine::Ref<Orvex::GameSceneDataSO> mainMenuScene;
    /// Never set back to false.
    Engine::Ref<Orvex::BoolVariableSO> hasUnlockAllGalleryVariable;

    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel;
    Engine::Ref<Orvex::SceneDataEventChannelSO> onSceneReadyChannel;
    Engine::Ref<Orvex::SceneDataEventChannelSO> onUnlockCutsceneChannel;
    Engine::Ref<DialogEventChannelSO> onUnlockDialogChannel;
    Engine::Ref<DayEventChannelSO> unlockPamphletChannel;

    bool isInitialized = false;
};

}  // namespace Kelmor

/*
 * Turns channel events into unlocked gallery items in the global progress. An unlock event carries
 * a scene, a dialogue or a day; a FindGallery overload maps it to the first matching item of the
 * database, and Unlock records that item and tests whether the gallery is complete.
 * ForceInitialize goes the same way for days already passed, once when the main menu is first
 * ready and again whenever initializeChannel asks. globalProgressSO and galleryDatabaseSO must be
 * set before anything is unlocked.
 */
#include "kelmor/gallery/GalleryManager.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "kelmor/gameplay/player/PlayerData.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/save_system/database/GenericDatabaseSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

using Engine::Ref;
using GalleryType = GallerySO::GalleryType;

namespace {

template <class Test>
GallerySO* FindFirst(const std::vector<Ref<GallerySO>>& items, Test test) {
    const auto found = std::ranges::find_if(items, [&test](const Ref<GallerySO>& item) { return test(*item); });
    return found == items.end() ? nullptr : found->Get();
}

int LatestSavedDay() {
    // Slots without PlayerData fail the cast and are skipped, so with no usable save the result
    // stays at -1. Slots holding days 3 and 7 give 7.
    int latest = GalleryManager::NO_PROGRESS;
    for (const auto& slot : Orvex::SaveSystemManager::ReadSaveSlot()) {
        if (const auto* record = dynamic_cast<const PlayerData*>(slot.saveData.get())) {
            latest = std::max(latest, record->day);
        }
    }
    return latest;
}

}  // namespace

ENGINE_REGISTER(GalleryManager);

void GalleryManager::Describe(Engine::Type<GalleryManager>& type) {
    using Self = GalleryManager;
    type.Required("globalProgressSO", &Self::globalProgressSO)
        .Required("galleryDatabaseSO", &Self::galleryDatabaseSO)
        .Field("maxDay", &Self::maxDay)
        .Field("endingCutsceneList", &Self::endingCutsceneList)
        .Field("introCutscene", &Self::introCutscene)
        .Required("mainMenuScene", &Self::mainMenuScene)
        .Required("hasUnlockAllGalleryVariable", &Self::hasUnlockAllGalleryVariable)
        .Required("initializeChannel", &Self::initializeChannel)
        .Required("onSceneReadyChannel", &Self::onSceneReadyChannel)
        .Required("onUnlockCutsceneChannel", &Self::onUnlockCutsceneChannel)
        .Required("onUnlockDialogChannel", &Self::onUnlockDialogChannel)
        .Required("unlockPamphletChannel", &Self::unlockPamphletChannel);
}

// Both OnCreated and OnDestroyed walk this one list, so a listener added here is also removed.
// Each walk builds its callbacks afresh, so they must name the same object and method both times.
template <class Use>
void GalleryManager::ForEachListener(Use use) {
    using SceneListener = Orvex::SceneDataEventChannelSO::Listener;
    use(*initializeChannel, Engine::Callback<>{this, &GalleryManager::ForceInitialize});
    use(*onSceneReadyChannel, SceneListener{this, &GalleryManager::OnSceneReady});
    use(*onUnlockCutsceneChannel, SceneListener{this, &GalleryManager::AddUnlockedCutscene});
    use(*onUnlockDialogChannel, DialogEventChannelSO::Listener{this, &GalleryManager::AddUnlockedDialog});
    use(*unlockPamphletChannel, DayEventChannelSO::Listener{this, &GalleryManager::OnDayAnnounced});
}

void GalleryManager::OnCreated() {
    ForEachListener([](auto& channel, const auto& listener) { channel.RegisterListener(listener); });
}

void GalleryManager::OnDestroyed() {
    ForEachListener([](auto& channel, const auto& listener) { channel.RemoveListener(listener); });
}

void GalleryManager::OnSceneReady(const Ref<Orvex::GameSceneDataSO>& scene) {
    // The scene is tested first, so another scene becoming ready does not use up the one-time
    // flag. A call through initializeChannel neither reads nor sets it.
    if (scene == mainMenuScene && !std::exchange(isInitialized, true)) ForceInitialize();
}

void GalleryManager::OnDayAnnounced(const DaySO* day) const {
    if (day) AddUnlockedPamphlet(*day);
}

// What earlier progress implies.

void GalleryManager::ForceInitialize() const {
    if (!globalProgressSO || !galleryDatabaseSO) return;
    const int reachedDay = GetMaxReachedDay();
    // The resolved day is written back, so a value worked out from an ending or a save slot
    // becomes the recorded one. Even -1 is written, after which nothing is unlocked.
    globalProgressSO->GetGlobalProgressData().SetMaxReachedDay(reachedDay);
    if (reachedDay < 0) return;

    AddUnlockedCutscene(introCutscene);
    const auto days = Orvex::DatabaseRegistrySO::GetAssetList<DaySO>();
    if (days.empty()) return;
    // The day reached is itself left out. With reachedDay 4 and ten days listed, days[0] to
    // days[2] are unlocked; the second test stops the loop when fewer days exist than were
    // reached.
    for (int number = 1; number < reachedDay && number <= std::ssize(days); ++number) UnlockDay(*days[number - 1]);
    // Unlock makes this check only when it finds an item, so it is repeated here for a gallery
    // that was complete beforehand.
    CheckHasUnlockAllGallery();
}

int GalleryManager::GetMaxReachedDay() const {
    if (!globalProgressSO) return NO_PROGRESS;
    const int recorded = globalProgressSO->GetGlobalProgressData().GetMaxReachedDay();
    // An unlocked ending lifts a lower record to maxDay: 9 becomes 15 by default, while 16 stays
    // 16. Save slots are read only when there is neither an ending nor a record.
    if (recorded < maxDay && HaveReachEnding()) return maxDay;
    return recorded != NO_PROGRESS ? recorded : LatestSavedDay();
}

bool GalleryManager::HaveReachEnding() const {
    return std::ranges::any_of(endingCutsceneList, [this](const Ref<CutsceneSO>& ending) {
        return globalProgressSO->GetGlobalProgressData().HasUnlockedGallery(FindGallery(ending.Get()));
    });
}

void GalleryManager::UnlockDay(const DaySO& day) const {
    AddUnlockedCutscene(day.tvCutscene);
    AddUnlockedDialog(day.endDayDialog);
    AddUnlockedCutscene(day.endDayCutscene);
    AddUnlockedPamphlet(day);
}

// Unlocking.

void GalleryManager::AddUnlockedCutscene(const Ref<Orvex::GameSceneDataSO>& scene) const {
    // A scene that is not a CutsceneSO casts to null, which FindGallery and Unlock both let pass,
    // so plain scenes on this channel change nothing.
    Unlock(FindGallery(dynamic_cast<const CutsceneSO*>(scene.Get())));
}

void GalleryManager::AddUnlockedPamphlet(const DaySO& day) const {
    for (const auto& pamphlet : day.pamphletSOList) AddUnlockedPamphlet(pamphlet.Get());
}

void GalleryManager::Unlock(GallerySO* item) const {
    if (!item) return;
    globalProgressSO->GetGlobalProgressData().UnlockGallery(*item);
    CheckHasUnlockAllGallery();
}

void GalleryManager::CheckHasUnlockAllGallery() const {
    const GlobalProgressData& progress = globalProgressSO->GetGlobalProgressData();
    const auto isLocked = [&progress](const GallerySO& item) { return !progress.HasUnlockedGallery(&item); };
    // Looks for a locked item of any type, Diary included. While one remains, the variable is left
    // untouched.
    if (!FindFirst(galleryDatabaseSO->GetObjectAssetList<GallerySO>(), isLocked)) {
        hasUnlockAllGalleryVariable->SetValue(true);
    }
}

// Finding.

GallerySO* GalleryManager::FindGallery(const CutsceneSO* cutscene) const {
    if (!cutscene) return nullptr;
    return FindFirst(GetGalleryList(GalleryType::Cutscene),
                     [cutscene](const GallerySO& item) { return item.cutsceneSO == cutscene; });
}

GallerySO* GalleryManager::FindGallery(const DialogData& dialogData) const {
    if (!dialogData.IsValid()) return nullptr;
    return FindFirst(GetGalleryList(GalleryType::Dialogue), [&dialogData](const GallerySO& item) {
        // Only the conversation id is compared, so dialogue data that differs in other fields
        // still finds the same item.
        return item.dialogData.conversationId == dialogData.conversationId;
    });
}

GallerySO* GalleryManager::FindGallery(const PamphletSO* pamphlet) const {
    if (!pamphlet) return nullptr;
    return FindFirst(GetGalleryList(GalleryType::Pamphlet), [pamphlet](const GallerySO& item) {
        const auto isIt = [pamphlet](const Ref<PamphletSO>& listed) { return listed == pamphlet; };
        return isIt(item.pamphlet) || std::ranges::any_of(item.variantPamphletList, isIt);
    });
}

std::vector<Ref<GallerySO>> GalleryManager::GetGalleryList(GalleryType galleryType) const {
    auto items = galleryDatabaseSO->GetObjectAssetList<GallerySO>();
    // Filters a local copy, leaving the database as it is. The order is kept, so the first match
    // in each FindGallery is the first in database order.
    std::erase_if(items, [galleryType](const Ref<GallerySO>& item) { return item->galleryType != galleryType; });
    return items;
}

}  // namespace Kelmor

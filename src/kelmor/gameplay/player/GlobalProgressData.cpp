/*
 * Holds the progress shared by all playthroughs and merges an older record into it. Unlocked
 * pictures are kept twice, as saved ids and as references rebuilt from them, so a loaded record
 * needs LoadSOReferences before its gallery is queried.
 */
#include "kelmor/gameplay/player/GlobalProgressData.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/diary/record/DiaryData.h"
#include "kelmor/gallery/GallerySO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Kelmor {

ENGINE_REGISTER(GlobalProgressData);

void GlobalProgressData::Describe(Engine::Type<GlobalProgressData>& type) {
    type.Field("maxReachedDay", &GlobalProgressData::maxReachedDay)
        .Field("unlockedGalleryIdList", &GlobalProgressData::unlockedGalleryIdList)
        .Field("playerDiaryDataList", &GlobalProgressData::playerDiaryDataList)
        .Field("lastPlayerDiaryIndex", &GlobalProgressData::lastPlayerDiaryIndex)
        .Field("variableRuntimeStatus", &GlobalProgressData::variableRuntimeStatus);
}

void GlobalProgressData::SetMaxReachedDay(int day) {
    maxReachedDay = std::max(maxReachedDay, day);
}

void GlobalProgressData::Merge(const GlobalProgressData& held) {
    SetMaxReachedDay(held.maxReachedDay);
    // Held ids come first, then those that only this run has: held a, b and own b, c give a, b, c.
    std::vector<std::string> ids = held.unlockedGalleryIdList;
    for (const std::string& id : unlockedGalleryIdList) {
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    unlockedGalleryIdList = std::move(ids);
    LinkGallery();
    // The extras' book open in this run shows its own pages first, and goes on writing them at the same places.
    DiaryDataList heldPages = held.playerDiaryDataList;
    // The list is a copy but its pages are shared with `held`, so they are re-linked there too.
    DiaryPages::LoadSOReferences(heldPages);
    // Tested before the insert, which may fill the list. The held index fits only when the held
    // pages start at the front.
    if (playerDiaryDataList.empty()) lastPlayerDiaryIndex = held.lastPlayerDiaryIndex;
    playerDiaryDataList.insert(playerDiaryDataList.end(), heldPages.begin(), heldPages.end());
    for (const auto& [name, value] : held.variableRuntimeStatus.variableValues) {
        variableRuntimeStatus.variableValues.try_emplace(name, value);
    }
}

bool GlobalProgressData::HasUnlockedGallery(const GallerySO* gallerySO) const {
    return std::find(unlockedGalleryList.begin(), unlockedGalleryList.end(), gallerySO) != unlockedGalleryList.end();
}

void GlobalProgressData::UnlockGallery(GallerySO& gallerySO) {
    // A repeated unlock would enter the picture in both lists again; they must grow together.
    if (HasUnlockedGallery(&gallerySO)) return;
    unlockedGalleryList.push_back(&gallerySO);
    unlockedGalleryIdList.push_back(gallerySO.ObjectId());
}

void GlobalProgressData::ClearGallery() {
    unlockedGalleryList.clear();
    unlockedGalleryIdList.clear();
}

void GlobalProgressData::LoadSOReferences() {
    LinkGallery();
    DiaryPages::LoadSOReferences(playerDiaryDataList);
}

void GlobalProgressData::LinkGallery() {
    // Emptied first because both a load and a merge come through here, and linking twice would
    // double the entries.
    unlockedGalleryList.clear();
    for (GallerySO* gallery : Orvex::DatabaseRegistrySO::GetUniqueAssets<GallerySO>(unlockedGalleryIdList)) {
        unlockedGalleryList.push_back(gallery);
    }
}

}  // namespace Kelmor

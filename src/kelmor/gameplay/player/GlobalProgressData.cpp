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

bool GlobalProgressData::HasUnlockedGallery(const GallerySO* gallerySO) const {
    return std::find(unlockedGalleryList.begin(), unlockedGalleryList.end(), gallerySO) != unlockedGalleryList.end();
}

void GlobalProgressData::UnlockGallery(GallerySO& gallerySO) {
    if (HasUnlockedGallery(&gallerySO)) return;
    unlockedGalleryList.push_back(&gallerySO);
    unlockedGalleryIdList.push_back(gallerySO.ObjectId());
}

void GlobalProgressData::ClearGallery() {
    unlockedGalleryList.clear();
    unlockedGalleryIdList.clear();
}

void GlobalProgressData::LoadSOReferences() {
    unlockedGalleryList.clear();
    for (GallerySO* gallery : Orvex::DatabaseRegistrySO::GetUniqueAssets<GallerySO>(unlockedGalleryIdList)) {
        unlockedGalleryList.push_back(gallery);
    }
    DiaryPages::LoadSOReferences(playerDiaryDataList);
}

}  // namespace Kelmor

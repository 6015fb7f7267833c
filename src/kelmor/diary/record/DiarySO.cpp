#include "kelmor/diary/record/DiarySO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace Kelmor {

void DiaryPageData::Describe(Engine::Type<DiaryPageData>& type) {
    type.Required("pagePrefab", &DiaryPageData::pagePrefab)
        .Field("locTitle", &DiaryPageData::locTitle)
        .Field("locContent", &DiaryPageData::locContent)
        .Field("isAnyImage", &DiaryPageData::isAnyImage)
        .Field("isMultipleImages", &DiaryPageData::isMultipleImages)
        .Field("image", &DiaryPageData::image)
        .Field("images", &DiaryPageData::images);
}

void DiaryPageData::SetDiarySO(DiarySO* owner, int index) {
    diarySO = owner;
    pageIndex = index;
}

ENGINE_REGISTER(DiarySO);

void DiarySO::Describe(Engine::Type<DiarySO>& type) {
    type.Base<GameSceneDataSO>().Field("diaryPages", &DiarySO::diaryPages);
}

void DiarySO::OnLoaded() {
    for (int index = 0; DiaryPageData & page : diaryPages) page.SetDiarySO(this, index++);
}

}  // namespace Kelmor

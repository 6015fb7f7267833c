/*
 * Copies from a live sticker what is needed to put it back later. The kind is held twice, as an
 * asset for use and as an id for the save: SetDecorationId derives the id from the asset,
 * LoadSOReferences the asset from the id. A record just read has no decorationSO until the latter
 * has run.
 */
#include "kelmor/diary/record/DiaryDecorationData.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/sticker/DecorationEntry.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryDecorationData);

void DiaryDecorationData::Describe(Engine::Type<DiaryDecorationData>& type) {
    // decorationSO is not among these fields, so decorationId must match it before a save.
    type.Field("decorationId", &DiaryDecorationData::decorationId)
        .Field("anchoredPosition", &DiaryDecorationData::anchoredPosition)
        .Field("originalPivot", &DiaryDecorationData::originalPivot)
        .Field("originalAnchorMax", &DiaryDecorationData::originalAnchorMax)
        .Field("originalAnchorMin", &DiaryDecorationData::originalAnchorMin)
        .Field("overrideSize", &DiaryDecorationData::overrideSize)
        .Field("rotation", &DiaryDecorationData::rotation)
        .Field("userInputText", &DiaryDecorationData::userInputText);
}

// The entry must have a kind, since SetDecorationId dereferences it. overrideSize takes the size
// as it is now, whatever the kind prescribes. A sticker turned by 30 degrees is stored as (0, 0,
// 30), and BaseDecorationEntry reads the z back.
DiaryDecorationData::DiaryDecorationData(const DecorationEntry& entry)
    : decorationSO(entry.GetDecorationSO()),
      anchoredPosition(entry.CurrentRect().AnchoredPosition()),
      originalPivot(entry.CurrentRect().Pivot()),
      originalAnchorMax(entry.CurrentRect().AnchorMax()),
      originalAnchorMin(entry.CurrentRect().AnchorMin()),
      overrideSize(entry.CurrentRect().SizeDelta()),
      rotation(0, 0, entry.CurrentRect().WorldRotation()),
      userInputText(entry.GetUserInputText()) {
    SetDecorationId();
}

void DiaryDecorationData::SetDecorationId() {
    decorationId = decorationSO->ObjectId();
}

void DiaryDecorationData::LoadSOReferences() {
    decorationSO = Orvex::DatabaseRegistrySO::GetAsset<DiaryDecorationSO>(decorationId);
}

}  // namespace Kelmor

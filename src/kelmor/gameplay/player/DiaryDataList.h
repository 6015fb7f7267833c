#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelmor {

class DiaryData;
class DiaryDecorationSO;
class DiarySO;

/// The stored pages of one diary book, in order. The playthrough has one and so has the global progress.
using DiaryDataList = std::vector<std::shared_ptr<DiaryData>>;

namespace DiaryPages {

DiaryDataList Of(const DiaryDataList& book, const DiarySO* diarySO);
/// Replaces the page at `position` among those of the same diary, or appends it where there are fewer.
void AddOrUpdate(DiaryDataList& book, std::shared_ptr<DiaryData> page, int position);
/// In page order, repeats kept.
std::vector<Engine::Ref<DiaryDecorationSO>> UsedDecorations(const DiaryDataList& book);
void LoadSOReferences(DiaryDataList& book);

}  // namespace DiaryPages
}  // namespace Kelmor

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelmor/diary/record/DiaryDecorationData.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

class DiarySO;

/// Stickers, each with the index of its page within the diary.
using DecorationSettingList = std::vector<Orvex::Pair<int, std::shared_ptr<DiaryDecorationData>>>;

/// The saved record of one diary of a book, with the stickers on its pages.
class DiaryData : public Orvex::ISaveable {
public:
    static void Describe(Engine::Type<DiaryData>& type);

    DiaryData() = default;
    explicit DiaryData(DiarySO& diarySO, DecorationSettingList decorationSettingList = {});

    void SetDiaryId();
    /// The kind of each sticker that still exists, repeats kept.
    std::vector<Engine::Ref<DiaryDecorationSO>> GetAllDecorations() const;

    /// The copy shares its placements with the original.
    std::shared_ptr<ISaveable> Clone() const override { return std::make_shared<DiaryData>(*this); }
    void LoadSOReferences() override;

    Engine::Ref<DiarySO> diarySO;  // Saved as its id.
    std::string diaryId;
    DecorationSettingList decorationSettingList;
};

}  // namespace Kelmor

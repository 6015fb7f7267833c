#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/diary/record/DiaryData.h"

namespace Kelmor {

class DecorationDropArea;
class DecorationEntry;
struct DiaryPageData;

/// The stickers of a page on one side of the book. It turns them into placements, and back.
class DecorationArea : public Engine::Component {
public:
    static void Describe(Engine::Type<DecorationArea>& type);

    void SetActive(bool active) { GetObject().SetActive(active); }

    /// Leaves out the notes that are blank.
    DecorationSettingList GetDecoration(const DiaryPageData& diaryPageData) const;
    /// Puts down those of the placements that belong to this page, none of them movable.
    void SetDecorations(const DiaryPageData& diaryPageData, const DecorationSettingList& decorations);

    std::vector<DecorationEntry*> GetAllDecorationEntries() const;
    /// A blank note is a sticker, but leaves the area empty.
    bool HaveDecoration() const { return !GetAllDecorationEntries().empty(); }
    bool IsDecorationEmpty() const;

private:
    void SettleTemplateStickers(bool isPageBlank);

    Engine::Ref<DecorationDropArea> decorationDropArea;
};

}  // namespace Kelmor

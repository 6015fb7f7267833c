/*
 * Converts between the live stickers under a drop area and the placements of a diary, one page at
 * a time. GetDecoration collects the stickers under the page's index, and SetDecorations picks out
 * those with the same index and rebuilds them. An area without a drop area counts as empty and
 * ignores what it is given.
 */
#include "kelmor/diary/sticker/DecorationArea.h"

#include "engine/reflect/Type.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/diary/sticker/DecorationDropArea.h"
#include "kelmor/diary/sticker/DecorationEntry.h"
#include "kelmor/diary/sticker/DecorationWindow.h"

namespace Kelmor {

ENGINE_REGISTER(DecorationArea);

void DecorationArea::Describe(Engine::Type<DecorationArea>& type) {
    type.Field("decorationDropArea", &DecorationArea::decorationDropArea);
}

DecorationSettingList DecorationArea::GetDecoration(const DiaryPageData& diaryPageData) const {
    DecorationSettingList decorations;
    for (const DecorationEntry* entry : GetAllDecorationEntries()) {
        if (!entry->GetDecorationSO() || !entry->IsValidDecoration()) continue;
        decorations.push_back({diaryPageData.pageIndex, entry->GetDecorationData()});
    }
    return decorations;
}

void DecorationArea::SetDecorations(const DiaryPageData& diaryPageData, const DecorationSettingList& decorations) {
    if (!decorationDropArea) return;
    // Must come before the loop, or the stickers made there would be taken for the template's own.
    // The test covers the whole list: if the diary has stickers on page 2 alone, page 0 loses its
    // template stickers too.
    SettleTemplateStickers(decorations.empty());
    for (const auto& [pageIndex, placement] : decorations) {
        if (pageIndex != diaryPageData.pageIndex || !placement->decorationSO) continue;
        BaseDecorationEntry& entry = placement->decorationSO->CreateDecorationEntry(decorationDropArea->GetObject());
        entry.SetDecoration(*placement);
        // Follows SetDecoration, so that the button and image of the finished sticker are switched
        // off.
        entry.SetActiveBehaviour(false);
    }
}

// Stickers that the page template brings along are kept as real ones only if no placements were
// given, a tray exists and they have a kind. Otherwise they are destroyed.
void DecorationArea::SettleTemplateStickers(bool isPageBlank) {
    DecorationWindow* tray = DecorationWindow::Instance();
    for (DecorationEntry* entry : GetAllDecorationEntries()) {
        if (isPageBlank && tray && entry->GetDecorationSO()) {
            tray->InitializeEntry(*entry->GetDecorationSO(), *entry).SetActiveBehaviour(false);
        } else {
            entry->GetObject().Destroy();
        }
    }
}

std::vector<DecorationEntry*> DecorationArea::GetAllDecorationEntries() const {
    return decorationDropArea ? decorationDropArea->GetEntries() : std::vector<DecorationEntry*>();
}

bool DecorationArea::IsDecorationEmpty() const {
    // Also true when there are no stickers at all.
    return std::ranges::none_of(GetAllDecorationEntries(), &DecorationEntry::IsValidDecoration);
}

}  // namespace Kelmor

/*
 * Finds the stickers that lie under an area and reports when one is picked up.
 */
#include "kelmor/diary/sticker/DecorationDropArea.h"

#include "engine/reflect/Type.h"
#include "kelmor/diary/sticker/DecorationEntry.h"

namespace Kelmor {

ENGINE_REGISTER(DecorationDropArea);

void DecorationDropArea::Describe(Engine::Type<DecorationDropArea>& type) {
    type.Base<DropArea>().Field("onDecorationLeaveEvent", &DecorationDropArea::onDecorationLeaveEvent);
}

std::vector<DecorationEntry*> DecorationDropArea::GetEntries() const {
    auto entries = GetObject().GetComponentsInChildren<DecorationEntry>(Engine::Search::IncludeInactive);
    // A destroyed sticker can still be in the tree. Without this, those that DecorationArea has
    // just removed would be counted and saved.
    std::erase_if(entries, [](const DecorationEntry* entry) { return entry->GetObject().IsDoomed(); });
    return entries;
}

void DecorationDropArea::PickupEntry(Engine::Ref<DecorationEntry> entry) {
    // The base class handles the pickup first, so listeners of the event run after it.
    DropArea::PickupEntry(entry);
    onDecorationLeaveEvent.Invoke();
}

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/drag/DropArea.h"

namespace Kelmor {

class DecorationEntry;

/// A place for stickers: a side of a page, or the tray. What lies on it is under it.
class DecorationDropArea : public DropArea<Engine::Ref<DecorationEntry>> {
public:
    static void Describe(Engine::Type<DecorationDropArea>& type);

    /// From back to front, hidden ones too.
    std::vector<DecorationEntry*> GetEntries() const;
    void PickupEntry(Engine::Ref<DecorationEntry> entry) override;

private:
    Engine::WiredEvent onDecorationLeaveEvent;
};

}  // namespace Kelmor

#pragma once

#include "kelmor/diary/sticker/BaseDecorationEntry.h"

namespace Engine {
class PointerTrigger;
struct PointerEvent;
}  // namespace Engine

namespace Kelmor {

/// The note pad in the tray. A press on it tears off a fresh note, and the drag goes on with that.
class DecorationGeneratorEntry : public BaseDecorationEntry {
public:
    static void Describe(Engine::Type<DecorationGeneratorEntry>& type);

protected:
    void OnCreated() override;

private:
    void SpawnTextSticker(Engine::PointerEvent& event);

    Engine::Ref<Engine::PointerTrigger> eventTrigger;
    Engine::Ref<DiaryDecorationSO> spawnDecorationSO;
};

}  // namespace Kelmor

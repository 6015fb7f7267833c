/*
 * Turns a press on the pad into a drag of a newly created entry. The tray window makes the entry,
 * and the pointer event is then redirected to it, so the player's gesture carries on without a
 * second press.
 */
#include "kelmor/diary/sticker/DecorationGeneratorEntry.h"

#include "engine/input/PointerTrigger.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/sticker/DecorationDragBehaviour.h"
#include "kelmor/diary/sticker/DecorationWindow.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {

ENGINE_REGISTER(DecorationGeneratorEntry);

void DecorationGeneratorEntry::Describe(Engine::Type<DecorationGeneratorEntry>& type) {
    type.Base<BaseDecorationEntry>()
        .Required("eventTrigger", &DecorationGeneratorEntry::eventTrigger)
        .Required("spawnDecorationSO", &DecorationGeneratorEntry::spawnDecorationSO);
}

void DecorationGeneratorEntry::OnCreated() {
    eventTrigger->On(Engine::PointerAction::PotentialDrag).Add({this, &DecorationGeneratorEntry::SpawnTextSticker});
}

void DecorationGeneratorEntry::SpawnTextSticker(Engine::PointerEvent& event) {
    // The pad will hear no release, so its button is started afresh.
    Engine::Object& pad = eventTrigger->GetObject();
    Orvex::EventSystemUtils::UnselectFromEventSystem(&pad);
    pad.SetActive(false);
    pad.SetActive(true);
    // The pad is reset for every button, but only the left one creates a note.
    if (!event.IsLeftButton()) return;

    const BaseDecorationEntry& note = decorationWindow->CreateEntry(*spawnDecorationSO);
    // The event's position is taken in the pad's own space and then converted to world space,
    // which places the note's pivot under the pointer.
    note.CurrentRect().SetWorldPosition(GetTransform().ToWorld(event.PositionIn(GetTransform())));
    const Engine::Ref handle = note.GetDragBehaviour();
    // The note did not exist when the press began, so it is named as the event's target and its
    // press handler is called by hand.
    event.pressed = event.dragged = &handle->GetObject();
    handle->OnPointerDown(event);
}

}  // namespace Kelmor

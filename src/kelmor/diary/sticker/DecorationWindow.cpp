/*
 * Fills the tray with the stickers on offer, takes stickers back from pages, and changes the
 * tray's size as they are picked up and dropped. SetAvailableDecoration deals the entries and
 * looks up the layout components, which OnOpenWindow then lets run for one frame before freezing
 * them. New entries pass through InitializeEntry, which ties them to this tray and makes them
 * movable.
 */
#include "kelmor/diary/sticker/DecorationWindow.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/sticker/DecorationDragBehaviour.h"
#include "kelmor/diary/sticker/DecorationDropArea.h"
#include "kelmor/diary/sticker/DecorationEntry.h"
#include "kelmor/ui/button/ToggleButton.h"
#include "kelmor/ui/transition/TweenAnimation.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

namespace {

struct Shared {
    Engine::Ref<DecorationWindow> instance;
};

}  // namespace

ENGINE_REGISTER(DecorationWindow);

void DecorationWindow::Describe(Engine::Type<DecorationWindow>& type) {
    using Self = DecorationWindow;
    type.Base<BaseWindow>()
        .Required("decorationEntryContainer", &Self::decorationEntryContainer)
        .Required("dropArea", &Self::dropArea)
        .Required("sizeToggleButton", &Self::sizeToggleButton)
        .Required("minimizeTweenAnimation", &Self::minimizeTweenAnimation)
        .Required("randomBackRectArea", &Self::randomBackRectArea)
        .Field("returnInventoryParameter", &Self::returnInventoryParameter);
}

// Null until a window has run OnInitialize; a window initialised later takes the place of the
// earlier one.
DecorationWindow* DecorationWindow::Instance() {
    return Engine::Service<Shared>().instance.Get();
}

void DecorationWindow::OnInitialize() {
    Engine::Service<Shared>().instance = this;
    // Destroys every entry under the container, so this has to happen before any real stickers are
    // dealt.
    DestroyEditorPreview();
    dropArea->RegisterOnDropListener({this, [this](const auto&) { OnDecorationDrop(); }});
    dropArea->RegisterOnPickUpListener({this, [this](const auto&) { OnDecorationPickup(); }});
}

void DecorationWindow::DestroyEditorPreview() {
    for (auto* entry :
         decorationEntryContainer->GetComponentsInChildren<BaseDecorationEntry>(Engine::Search::IncludeInactive)) {
        entry->GetObject().Destroy();
    }
}

// The wait gives the layout group time to place the stickers before it is switched off. Without a
// layout group there is nothing to freeze.
void DecorationWindow::OnOpenWindow() {
    if (layoutGroup) StartRoutine(Orvex::Utils::WaitForEndOfFrameRoutine({this, &DecorationWindow::FreezeLayout}));
}

// The stickers keep the places that they were dealt, and can be moved from there.
void DecorationWindow::FreezeLayout() {
    if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
    layoutGroup->SetEnabled(false);
}

void DecorationWindow::SetAvailableDecoration(int currentDay,
                                              const std::vector<Engine::Ref<DiaryDecorationSO>>& usedDecorationList) {
    // Never below 1: days 0, 1 and 2 all give 1, and day 5 gives 4.
    const int lastDayPlayed = std::max(currentDay, 2) - 1;
    for (const auto& kind : Orvex::DatabaseRegistrySO::GetAssetList<DiaryDecorationSO>()) {
        const bool isUsed = std::ranges::count(usedDecorationList, kind) > 0;
        if (!isUsed && kind->IsUnlocked(lastDayPlayed) && kind->showInDecorationWindow) CreateEntry(*kind);
    }
    layoutGroup = decorationEntryContainer->GetComponent<Engine::LayoutGroup>();
    contentSizeFitter = decorationEntryContainer->GetComponent<Engine::SizeFitter>();
}

BaseDecorationEntry& DecorationWindow::CreateEntry(DiaryDecorationSO& decorationSO) {
    return InitializeEntry(decorationSO, decorationSO.CreateDecorationEntry(*decorationEntryContainer));
}

// Also serves entries that were not made by CreateEntry. The kind and the tray are set before the
// entry is activated.
BaseDecorationEntry& DecorationWindow::InitializeEntry(DiaryDecorationSO& decorationSO, BaseDecorationEntry& entry) {
    entry.SetDecoration(decorationSO, {this, [this](BaseDecorationEntry&) { OnDecorationDrop(); }}, this);
    entry.SetActiveBehaviour(true);
    return entry;
}

void DecorationWindow::ReturnDecorationToInventory(DecorationEntry& entry) {
    const Engine::Rect rect = entry.CurrentRect().LocalRect();
    const Engine::Vec2 middle = Orvex::Utils::GetRandomPositionInRect(randomBackRectArea->LocalRect(), rect);
    // The random point is meant for the sticker's middle, but a position places its pivot. For a
    // 450 by 80 note with its pivot at the top left, the centre is (225, -40), so a middle of
    // (100, 50) puts the pivot at (-125, 90).
    const Engine::Vec2 place = randomBackRectArea->ToWorld(middle - rect.Center());  // A note hangs by its corner.

    // Has to precede FlyTo, which remembers this area for a sticker caught in flight. It also
    // makes Land report the tray, although the object ends up under the container.
    entry.GetDragBehaviour()->ForceSetParentTransform(&dropArea->GetTransform());
    const auto land = [container = decorationEntryContainer, &entry, place] {
        entry.Land(place, *container);
        entry.InstantTransitionButton();
    };
    // An inactive sticker flies to the drop area's own position, but `land` still puts it at the
    // random place.
    const Engine::Vec2 target = entry.IsActive() ? place : dropArea->GetTransform().WorldPosition();
    entry.FlyTo(target, returnInventoryParameter, {&entry, land});
}

void DecorationWindow::OnDecorationPickup() {
    // Stopped first, so that a pick-up during a running animation plays it from a fresh start.
    minimizeTweenAnimation->StopAnimation();
    minimizeTweenAnimation->PlayAnimation();
}

void DecorationWindow::OnDecorationDrop() {
    sizeToggleButton->ToCurrentState();
}

}  // namespace Kelmor

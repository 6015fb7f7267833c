/*
 * Keeps the stacks of pamphlets and the one flyer in play, and runs the end of a transaction for
 * them. Stacks are spawned from a list of kinds and told to update whenever the flyer or its
 * interactable state changes. The two closing routines first move the flyer away, then wait for
 * what the driver hands over, and call back last. A flyer can be destroyed at any time, so the
 * pointer to it is checked again after a wait.
 */
#include "kelmor/pamphlet/PamphletContainer.h"

#include <array>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUI.h"
#include "kelmor/pamphlet/PamphletUIHolder.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletContainer);

void PamphletContainer::Describe(Engine::Type<PamphletContainer>& type) {
    type.Required("pamphletInsideCashWindowDragArea", &PamphletContainer::pamphletInsideCashWindowDragArea)
        .Required("pamphletOutsideCashWindowDragArea", &PamphletContainer::pamphletOutsideCashWindowDragArea)
        .Required("pamphletParentInsideChangeCashPanel", &PamphletContainer::pamphletParentInsideChangeCashPanel)
        .Required("dailyGovernmentEntryActiveVariable", &PamphletContainer::dailyGovernmentEntryActiveVariable)
        .Required("dailyDemonstrantEntryActiveVariable", &PamphletContainer::dailyDemonstrantEntryActiveVariable)
        .Action("SetHolderInteractable", &PamphletContainer::SetHolderInteractable);
}

void PamphletContainer::SpawnPamphletUIHolder(const std::vector<Engine::Ref<PamphletSO>>& pamphlets) {
    for (const auto& kind : pamphlets) {
        PamphletUIHolder& stack = kind->pamphletUIHolder.Instantiate(&GetObject());
        stack.Initialize(*kind, *this);
        // Kinds marked isSpawnBaseOnActivity get their stack here, but neither the daily flag nor
        // the spawn event.
        if (!kind->isSpawnBaseOnActivity) RaiseEventWhenPamphletHolderSpawn(*kind);
        pamphletUIHolders.emplace_back(&stack);
    }
}

void PamphletContainer::ClearPamphletUIHolderList() {
    ClearPamphletUI();
    // The list is emptied first, so whatever runs during the destruction finds no stack that is
    // about to go.
    for (const auto& stack : std::exchange(pamphletUIHolders, {})) stack->GetObject().Destroy();
    onAnyPamphletHolderFromDriver.Clear();
    dailyGovernmentEntryActiveVariable->SetValue(false);
    dailyDemonstrantEntryActiveVariable->SetValue(false);
}

void PamphletContainer::RaiseEventWhenPamphletHolderSpawn(const PamphletSO& kind) const {
    if (kind.pamphletType == PamphletType::Gov) dailyGovernmentEntryActiveVariable->SetValue(true);
    if (kind.pamphletType == PamphletType::Demo) dailyDemonstrantEntryActiveVariable->SetValue(true);
    kind.onPamphletHolderSpawn.Invoke();
}

void PamphletContainer::SetHolderInteractable(bool interactable) const {
    for (const auto& stack : pamphletUIHolders) stack->ToggleInteractable(interactable);
}

bool PamphletContainer::NeedSendBackHolderToDriver() const {
    return std::ranges::any_of(pamphletUIHolders, [](const auto& stack) { return stack->CanTriggerSendBackHolder(); });
}

void PamphletContainer::TriggerSendBackHolder() const {
    for (const auto& stack : pamphletUIHolders) stack->SendBackHolder();
}

void PamphletContainer::SetPamphletInPlay(PamphletUI& flyer) {
    pamphletUI = &flyer;
    // Tells the container when the flyer goes, so that pamphletUI does not keep pointing at it.
    flyer.onPamphletDestroy.Add({this, &PamphletContainer::OnPamphletDestroy});
    UpdatePamphletHolderState();
}

// Null both when there is no flyer and when it lies somewhere other than the change panel.
PamphletUI* PamphletContainer::GetOutcomePamphlet() const {
    return pamphletUI && pamphletUI->IsOnChangeCashPanel() ? pamphletUI.Get() : nullptr;
}

void PamphletContainer::ClearPamphletUI() {
    // The pointer is cleared before the flyer is destroyed, so code that runs because of it
    // already finds none in play.
    if (const auto flyer = std::exchange(pamphletUI, nullptr)) flyer->GetObject().Destroy();
}

void PamphletContainer::TogglePamphletInteractable(bool interactable) {
    isInteractable = interactable;
    if (pamphletUI) pamphletUI->SetInteractable(interactable);
    UpdatePamphletHolderState();
}

Engine::Routine PamphletContainer::PamphletToDriverRoutine(Engine::Callback<> onFinishCallback,
                                                           Engine::Vec2 driverPosition,
                                                           CashUIAnimationParameters parameters) {
    if (pamphletUI) {
        // A flyer on the change panel goes to the driver; one left anywhere else returns to its
        // stack.
        co_await MovePamphlet(GetOutcomePamphlet() ? driverPosition : GetHolderPosition(*pamphletUI), parameters);
    }
    // Checked again because the flyer may have been destroyed in flight. It is made transparent
    // and stays in play, whereas PamphletToHolder destroys it.
    if (pamphletUI) pamphletUI->MakeTransparent();
    co_await ReceiveFromDriver(onFinishCallback);
}

Engine::Routine PamphletContainer::PamphletToHolder(Engine::Callback<> onFinishCallback,
                                                    CashUIAnimationParameters parameters) {
    if (pamphletUI) co_await MovePamphlet(GetHolderPosition(*pamphletUI), parameters);
    ClearPamphletUI();
    co_await ReceiveFromDriver(onFinishCallback);
}

void PamphletContainer::UpdatePamphletHolderState() const {
    for (const auto& stack : pamphletUIHolders) stack->UpdateState();
}

void PamphletContainer::OnPamphletDestroy(PamphletUI& flyer) {
    // Another flyer may have come into play since; the late end of an old one must not clear it.
    if (pamphletUI == &flyer) pamphletUI = nullptr;
    UpdatePamphletHolderState();
}

// Falls back to the container's own position when no stack has the flyer's type. If several match,
// the last one counts.
Engine::Vec2 PamphletContainer::GetHolderPosition(const PamphletUI& flyer) const {
    Engine::Vec2 position = GetTransform().WorldPosition();
    for (const auto& stack : pamphletUIHolders) {
        if (stack->GetPamphletType() == flyer.GetPamphletType()) position = stack->GetTransform().WorldPosition();
    }
    return position;
}

// The caller must have checked that a flyer is in play, as it is used here without a test.
Engine::Routine PamphletContainer::MovePamphlet(Engine::Vec2 target, CashUIAnimationParameters parameters) {
    pamphletUI->SetInteractable(false);
    // Watched, and not called back: the flyer may be destroyed on the way, and the transaction must still end.
    const Engine::Tween flight = pamphletUI->AnimatePamphlet(target, parameters, nullptr);
    while (flight.IsActive()) co_await Engine::Wait::NextFrame();
}

// The two lists are served in turn: flyers from the driver start after every listener of the
// holder list has reported back. A listener that does not call back holds up the whole
// transaction, onFinishCallback included.
Engine::Routine PamphletContainer::ReceiveFromDriver(Engine::Callback<> onFinishCallback) {
    const std::array stages{&onAnyPamphletHolderFromDriver, &onAnyPamphletUIFromDriver};
    for (const Deliveries* deliveries : stages) {
        // Set before Raise, as a listener may finish at once. With three listeners the count goes
        // 3, 2, 1, 0; if all report during Raise, the loop below does not wait a frame. The count
        // is a member, so two of these routines must not overlap.
        pendingDeliveries = deliveries->Count();
        deliveries->Raise({this, [this] { --pendingDeliveries; }});
        while (pendingDeliveries > 0) co_await Engine::Wait::NextFrame();
    }
    onFinishCallback();
}

}  // namespace Kelmor

/*
 * Keeps the state of one note and turns its gestures into calls to the callbacks that its
 * container has set. ToggleInteractable, SetDraggable and SetButtonEnable each store one flag, and
 * ApplySwitches combines the flags with the flight into what the button, the handle and the
 * raycasts allow. A flying note is thus locked without losing its flags. Origin and current
 * container are kept apart: the first tells whose note it was, the second whether it can be
 * inspected.
 */
#include "kelmor/cashier/note/CashUI.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/cashier/container/PaymentCashPanel.h"
#include "kelmor/cashier/note/CashDragBehaviour.h"
#include "kelmor/offense/data/OffenseData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(CashUI);

void CashUI::Describe(Engine::Type<CashUI>& type) {
    type.Field("cashSO", &CashUI::cashSO)
        .Required("button", &CashUI::button)
        .Field("additiveCashImage", &CashUI::additiveCashImage)
        .Field("legalCashIcon", &CashUI::legalCashIcon)
        .Required("cashDragBehaviour", &CashUI::cashDragBehaviour)
        .Field("offenseHolder", &CashUI::offenseHolder)
        .Field("blinkUIBehaviour", &CashUI::blinkUIBehaviour)
        .Field("onSetActiveOffenseChannel", &CashUI::onSetActiveOffenseChannel)
        .Field("onLanded", &CashUI::onLanded)
        .Action("BlinkDriverMoney", &CashUI::BlinkDriverMoney)
        .Action("StopBlinkOriginalMoney", &CashUI::StopBlinkOriginalMoney);
}

void CashUI::SetMoneyUI(CashSO& denomination, CashContainer& origin, OffenseData* offenseData) {
    cashSO = &denomination;
    originContainer = &origin;
    SetCurrentContainer(origin);

    if (offenseHolder && offenseData) {
        offenseHolder->SetOffenseSO(offenseData->GetOffenseSO(), offenseData->ApplyOffense(this));
    } else if (offenseHolder) {
        // Clears whatever offence the holder had, so that IsCounterfeit answers false for a
        // genuine note.
        offenseHolder->SetOffenseSO(nullptr, {});
    }
    if (IsCounterfeit() && legalCashIcon) legalCashIcon->SetEnabled(false);
}

void CashUI::SetCurrentContainer(CashContainer& container) {
    currentContainer = &container;
    // The answer is stored, but no switch changes here; it takes effect the next time that
    // ApplySwitches runs or the offence mode changes.
    isOffenseCheckable = container.IsOffenseCheckable();
}

float CashUI::GetValue() const {
    return static_cast<float>(cashSO->value);
}

// A note without an offence holder counts as genuine, even if SetMoneyUI was given an offence.
bool CashUI::IsCounterfeit() const {
    return offenseHolder && offenseHolder->GetOffenseSO();
}

// Goes by the origin, so a driver's note that has since moved to another container still counts as
// his.
bool CashUI::IsSourceDriver() const {
    return originContainer && originContainer->IsContainerOfType<PaymentCashPanel>();
}

void CashUI::ToggleInteractable(bool interactable) {
    isInteractable = interactable;
    ApplySwitches();
}

void CashUI::SetDraggable(bool draggable) {
    isDraggable = draggable;
    ApplySwitches();
}

void CashUI::SetButtonEnable(bool enable) {
    isButtonEnabled = enable;
    ApplySwitches();
}

void CashUI::DisableDragMovement(bool disable) const {
    cashDragBehaviour->disableDragMovement = disable;
}

void CashUI::PrepareDrag(DragAreaUIBehaviour& dragArea) const {
    GetObject().SetParent(&dragArea.GetObject());
    cashDragBehaviour->SetDragArea(dragArea);
}

void CashUI::AnimateCash(Engine::Vec2 targetWorldPosition, const CashUIAnimationParameters& parameters,
                         Engine::Callback<> onFinishCallback) {
    flight.Kill();
    // Stored in the parent's space, so that GetRestingPosition still gives the right spot if the
    // parent moves during the flight.
    flightTarget = GetObject().Parent()->GetTransform().ToLocal(targetWorldPosition);
    // On landing, the callback runs before ApplySwitches, so that flags it changes or a new flight
    // it starts are taken into account.
    flight = parameters.Animate(GetTransform(), targetWorldPosition, {this, [this, onFinishCallback] {
                                                                          onLanded.Invoke();
                                                                          onFinishCallback();
                                                                          ApplySwitches();
                                                                      }});
    // Has to follow the assignment of the flight, because IsFlying is what locks the note.
    ApplySwitches();
}

bool CashUI::IsAtRest() const {
    return !IsFlying() && !cashDragBehaviour->IsHeld();
}

Engine::Vec2 CashUI::GetRestingPosition() const {
    return IsFlying() ? GetObject().Parent()->GetTransform().ToWorld(flightTarget) : GetTransform().WorldPosition();
}

void CashUI::BlinkDriverMoney() const {
    if (blinkUIBehaviour && IsSourceDriver()) blinkUIBehaviour->StartBlink();
}

void CashUI::StopBlinkOriginalMoney() const {
    // Genuine notes stop, while a counterfeit that is blinking goes on.
    if (blinkUIBehaviour && !IsCounterfeit()) blinkUIBehaviour->StopBlink();
}

void CashUI::OnCreated() {
    CashDragBehaviour& handle = *cashDragBehaviour;
    handle.SetCashUI(*this);
    // The lambdas look the callback up at the moment of the event, so a new container can replace
    // it without registering again.
    handle.onPickedUp.Add({this, [this] { onPickedUpCallback(*this); }});
    handle.onInvalidDrop.Add({this, [this](Engine::Vec2 start) { onInvalidDropCallback(*this, start); }});
    handle.onInitializePotentialDrag.Add(
        {this, [this](Engine::PointerEvent& event) { PassOnDrag(onInitializePotentialDragCallback, event); }});
    handle.onBeginDrag.Add({this, [this](Engine::PointerEvent& event) { PassOnDrag(onBeginDragCallback, event); }});
}

void CashUI::OnStarted() {
    button->onClick.AddListener({this, &CashUI::OnClickButton});
    if (onSetActiveOffenseChannel) onSetActiveOffenseChannel->RegisterListener({this, &CashUI::OnOffenseModeSetActive});
}

void CashUI::OnDestroyed() {
    if (onSetActiveOffenseChannel) onSetActiveOffenseChannel->RemoveListener({this, &CashUI::OnOffenseModeSetActive});
}

void CashUI::OnClickButton() {
    onClickCallback(*this);
    if (IsUnderInspection()) return;
    button->ForceLook(Engine::ControlState::Normal);
    button->Deselect();
}

void CashUI::OnOffenseModeSetActive(bool isActive) {
    isOffenseModeActive = isActive;
    if (offenseHolder) offenseHolder->SetActiveOffenseBehavior(IsUnderInspection());
    // A checkable note has its button only while the mode is on; a note in any other container has
    // it either way. With the mode off and isOffenseCheckable true, both sides are false and the
    // button goes. This overwrites whatever SetButtonEnable was last given.
    SetButtonEnable(IsUnderInspection() || !isOffenseCheckable);
    button->SnapLook();
}

void CashUI::PassOnDrag(const Engine::Callback<Engine::PointerEvent&, CashSO&>& callback,
                        Engine::PointerEvent& event) const {
    // isInteractable stops only the passing on of the drag; whether the note itself can be picked
    // up depends on the handle, which SetDraggable governs.
    if (!isInteractable) return;
    button->Deselect();
    callback(event, *cashSO);
}

void CashUI::ApplySwitches() const {
    // A note on its way lets the pointer through: it leaves from under the hand, and would swallow a quick second click
    // on what it came from.
    if (auto* group = GetObject().GetComponent<Engine::CanvasGroup>()) group->SetBlocksRaycasts(!IsFlying());
    const bool hasButton = isButtonEnabled && !IsFlying();
    // Counting a flying note as interactable lets no click in, since the line above has switched
    // the button off for the length of the flight.
    button->SetEnabled(hasButton);
    // Inspecting locks the desk, but the note is then evidence.
    button->SetInteractable(isInteractable || IsFlying() || IsUnderInspection());
    if (additiveCashImage) additiveCashImage->SetEnabled(hasButton);
    // Last, because taking the handle from the player's hand sends the note off on a flight.
    cashDragBehaviour->SetEnabled(isDraggable && !IsFlying());
}

}  // namespace Kelmor

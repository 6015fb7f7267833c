/*
 * Puts a holder behind a UI button. A click runs the base SelectOffense, and the hold and unhold
 * calls set how the button looks while its evidence is selected. The mode hooks switch the button
 * on or off, refresh the optional fines table, and then fire the wired events.
 */
#include "kelmor/offense/inspection/OffenseHolderUI.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/offense/inspection/OffenseTableUI.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseHolderUI);

void OffenseHolderUI::Describe(Engine::Type<OffenseHolderUI>& type) {
    type.Base<OffenseHolder>()
        .Required("offenseButton", &OffenseHolderUI::offenseButton)
        .Field("offenseTableUI", &OffenseHolderUI::offenseTableUI)
        .Field("controlInteractable", &OffenseHolderUI::controlInteractable)
        .Field("onOffenseModeActive", &OffenseHolderUI::onOffenseModeActive)
        .Field("onOffenseModeInactive", &OffenseHolderUI::onOffenseModeInactive);
}

void OffenseHolderUI::HoldHolderState() {
    onHolderSelected.Invoke();
    offenseButton->KeepSelectedLook(true);
}

void OffenseHolderUI::UnholdHolderState(bool instant) {
    InvokeUnselected(instant);
    offenseButton->KeepSelectedLook(false);
    offenseButton->Deselect();
    offenseButton->ForceLook(Engine::ControlState::Normal);
}

void OffenseHolderUI::OnCreated() {
    OffenseHolder::OnCreated();
    offenseButton->onClick.AddListener({this, &OffenseHolder::SelectOffense});
}

void OffenseHolderUI::OnActiveOffense() {
    // Lifts the lock that OnFailedToActivedHolder may have left on the button.
    if (controlInteractable) offenseButton->SetInteractable(true);
    offenseButton->SetEnabled(true);
    RefreshFinesTable();
    onOffenseModeActive.Invoke();
}

void OffenseHolderUI::OnDeactiveOffense() {
    offenseButton->SetEnabled(false);
    RefreshFinesTable();
    onOffenseModeInactive.Invoke();
}

void OffenseHolderUI::OnFailedToActivedHolder() {
    // Without controlInteractable the button stays as it was. With it, the button is enabled but
    // not interactable, which gives the locked look.
    if (!controlInteractable) return;
    offenseButton->SetEnabled(true);
    offenseButton->SetInteractable(false);
    offenseButton->SnapLook();
}

void OffenseHolderUI::RefreshFinesTable() const {
    // With no table wired or no offence on the holder, the earlier text stays.
    if (offenseTableUI && GetOffenseSO()) offenseTableUI->SetTableText(*GetOffenseSO());
}

}  // namespace Kelmor

/*
 * Turns a press of the button into events and shows or hides the pen when document mode is
 * announced. The press does not touch the pen directly: the pen waits for the announcement, and so
 * also follows changes that began elsewhere. The listener for that is held from creation to
 * destruction.
 */
#include "kelmor/offense/inspection/DocumentInspectToggleUI.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/document/PenObject.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentInspectToggleUI);

void DocumentInspectToggleUI::Describe(Engine::Type<DocumentInspectToggleUI>& type) {
    type.Required("toggleButton", &DocumentInspectToggleUI::toggleButton)
        .Field("penObject", &DocumentInspectToggleUI::penObject)
        .Required("toggleSetActiveChannel", &DocumentInspectToggleUI::toggleSetActiveChannel)
        .Field("setActiveOffenseChannel", &DocumentInspectToggleUI::setActiveOffenseChannel)
        .Required("onSetActiveDocumentChannel", &DocumentInspectToggleUI::onSetActiveDocumentChannel);
}

void DocumentInspectToggleUI::ToggleOffenseState() {
    // This channel is optional, unlike the one below.
    if (setActiveOffenseChannel) setActiveOffenseChannel->RaiseEvent();
    toggleSetActiveChannel->RaiseEvent();
    // Puts the button back to its normal look, whatever state the press left it in.
    toggleButton->ForceLook(Engine::ControlState::Normal);
}

void DocumentInspectToggleUI::ToggleEnableInspectButtonInteractable(bool isEnabled) {
    toggleButton->SetInteractable(isEnabled);
    // Comes after the change of state, so that the look settled on is the new one.
    toggleButton->SnapLook();
}

void DocumentInspectToggleUI::OnCreated() {
    toggleButton->onClick.AddListener({this, &DocumentInspectToggleUI::ToggleOffenseState});
    onSetActiveDocumentChannel->RegisterListener({this, &DocumentInspectToggleUI::ShowPen});
}

void DocumentInspectToggleUI::OnDestroyed() {
    onSetActiveDocumentChannel->RemoveListener({this, &DocumentInspectToggleUI::ShowPen});
}

void DocumentInspectToggleUI::ShowPen(bool isDocumentMode) {
    // Hidden objects are searched too, since the pen may be inactive before the mode first starts.
    // What is found is kept for later calls.
    if (!penObject) penObject = Engine::AllScenes().FindComponent<PenObject>(Engine::Search::IncludeInactive);
    penObject->SetActiveness(isDocumentMode);
}

}  // namespace Kelmor

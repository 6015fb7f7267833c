/*
 * Ties something that can be tapped to the inspect modes and passes its taps on as events. A
 * change of mode reaches TrySetActiveHolder, which works out whether the holder takes part and
 * hands the answer to OnSetActiveOffense; from there the indicator, the subclass hooks and the
 * highlight are driven. Taps go out over the select channel, carrying the holder. Both
 * OnSetActiveOffense and SelectOffense do nothing while isBehaviourActive is false.
 */
#include "kelmor/offense/inspection/OffenseHolder.h"

#include "engine/reflect/Type.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/inspection/OffenseHolderHighlightController.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

void OffenseHolder::Describe(Engine::Type<OffenseHolder>& type) {
    type.Field("offenseSO", &OffenseHolder::offenseSO)
        .Field("detailOffenseType", &OffenseHolder::detailOffenseType)
        .Field("documentData", &OffenseHolder::documentData)
        .Field("checkingType", &OffenseHolder::checkingType)
        .Field("isBehaviourActive", &OffenseHolder::isBehaviourActive)
        .Field("unselectWhenDisable", &OffenseHolder::unselectWhenDisable)
        .Field("offenseIndicator", &OffenseHolder::offenseIndicator)
        .Field("highlightController", &OffenseHolder::highlightController)
        .Field("triggerHighlightOnOffenseMode", &OffenseHolder::triggerHighlightOnOffenseMode)
        .Required("onSelectOffenseEventChannel", &OffenseHolder::onSelectOffenseEventChannel)
        .Required("unSelectOffenseEventChannel", &OffenseHolder::unSelectOffenseEventChannel)
        .Required("onSetActiveOffenseChannel", &OffenseHolder::onSetActiveOffenseChannel)
        .Field("onHolderSelected", &OffenseHolder::onHolderSelected)
        .Field("onHolderUnselected", &OffenseHolder::onHolderUnselected)
        .Field("onHolderUnselectedInstant", &OffenseHolder::onHolderUnselectedInstant)
        .Field("onCompareResultCorrect", &OffenseHolder::onCompareResultCorrect)
        .Field("onCompareResultIncorrect", &OffenseHolder::onCompareResultIncorrect)
        .Action("SelectOffense", &OffenseHolder::SelectOffense)
        .Action("SetActiveOffenseBehavior", &OffenseHolder::SetActiveOffenseBehavior);
}

// Kind and detail are replaced together, so that a detail does not outlive the offence it belonged
// to.
void OffenseHolder::SetOffenseSO(OffenseSO* offense, std::string detailOffense) {
    offenseSO = offense;
    detailOffenseType = std::move(detailOffense);
}

void OffenseHolder::TrySetActiveHolder() {
    const bool isActive = OffenseManager::IsCheckingModeActive(checkingType);
    OnSetActiveOffense(isActive);
    // Tells a mode that leaves this holder out from no mode at all. With only document mode on, a
    // holder for offences gets the hook; with inspection over, it is just deactivated.
    if (!isActive && OffenseManager::OnCheckingMode()) OnFailedToActivedHolder();
}

void OffenseHolder::OnSetActiveOffense(bool isActive) {
    if (!isBehaviourActive) return;
    if (offenseIndicator) offenseIndicator->SetActive(isActive);
    if (isActive) {
        OnActiveOffense();
        // The controller tests the mode again by its own checkingType, which OnCreated has set to
        // this holder's.
        if (highlightController && triggerHighlightOnOffenseMode) highlightController->TriggerHighlight();
    } else {
        OnDeactiveOffense();
        // Runs whether or not the holder was selected, so a subclass must accept an unhold that
        // follows no hold.
        UnholdHolderState(true);
        if (highlightController) highlightController->StopAnimation();
    }
}

void OffenseHolder::SetActiveOffenseBehavior(bool isActive) {
    // Opened first because OnSetActiveOffense returns at once while this is false. Without it, a
    // holder taken out of inspection could not be activated here again.
    isBehaviourActive = true;
    OnSetActiveOffense(isActive);
    // Stored last, so that when the holder is taken out, its indicator has already been hidden and
    // its selection released.
    isBehaviourActive = isActive;
}

void OffenseHolder::SelectOffense() {
    if (isBehaviourActive) onSelectOffenseEventChannel->RaiseEvent(*this);
}

void OffenseHolder::InvokeCompareResult(bool isCorrect) const {
    (isCorrect ? onCompareResultCorrect : onCompareResultIncorrect).Invoke();
}

void OffenseHolder::OnCreated() {
    // Replaces the controller's own setting so that the two agree. It must come before
    // TrySetActiveHolder below, which may already trigger the highlight.
    if (highlightController) highlightController->checkingType = checkingType;
    onSetActiveOffenseChannel->RegisterListener({this, &OffenseHolder::TrySetActiveHolder});
    // A mode may be on before this holder exists, so it is read once here. The subclass hooks can
    // run from this call, and what they use must be ready by then.
    TrySetActiveHolder();
}

void OffenseHolder::OnDisabled() {
    // Raised without asking whether the holder is selected, so a listener must accept one that is
    // not.
    if (unselectWhenDisable) unSelectOffenseEventChannel->RaiseEvent(*this);
}

void OffenseHolder::OnDestroyed() {
    onSetActiveOffenseChannel->RemoveListener({this, &OffenseHolder::TrySetActiveHolder});
}

}  // namespace Kelmor

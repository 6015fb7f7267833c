/*
 * Runs inspection from event channels: some switch the two modes, others bring in tapped holders,
 * which gather in a selection until two can be judged. A verdict goes to the result window, and a
 * correct one also adds its offence to the list for the present car. The pair stays selected while
 * the verdict is shown, because the window calls ClearHolder when it starts to fade out. The mode
 * flags live in a shared service and not in the component, so the static queries need no instance.
 */
#include "kelmor/offense/inspection/OffenseManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "kelmor/offense/inspection/OffenseResultWindow.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseManager);

namespace {

struct InspectModes {
    bool isOffenseActive = false;
    bool isDocumentActive = false;
};

InspectModes& Modes() {
    return Engine::Service<InspectModes>();
}

// Asks for the car type at each call, so the same offence can cost a different sum once the car
// changes.
float FineOfPresentCar(const OffenseSO& offense) {
    return offense.GetFines(GameManager::Instance().GetCurrentCarType());
}

}  // namespace

void OffenseManager::Describe(Engine::Type<OffenseManager>& type) {
    using Self = OffenseManager;
    type.Required("offenseResultWindowReference", &Self::offenseResultWindowReference)
        .Required("documentsOffenseSO", &Self::documentsOffenseSO)
        .Required("onStartActivityChannel", &Self::onStartActivityChannel)
        .Required("toggleSetActiveOffenseChannel", &Self::toggleSetActiveOffenseChannel)
        .Required("toggleSetActiveDocumentChannel", &Self::toggleSetActiveDocumentChannel)
        .Required("setActiveOffenseModeChannel", &Self::setActiveOffenseModeChannel)
        .Required("setActiveDocumentModeChannel", &Self::setActiveDocumentModeChannel)
        .Required("addOffenseEventChannel", &Self::addOffenseEventChannel)
        .Required("onSelectOffenseEventChannel", &Self::onSelectOffenseEventChannel)
        .Required("unSelectOffenseEventChannel", &Self::unSelectOffenseEventChannel)
        .Required("onSetActiveOffenseChannel", &Self::onSetActiveOffenseChannel)
        .Required("onSetActiveDocumentChannel", &Self::onSetActiveDocumentChannel)
        .Required("setActiveInteractableChannel", &Self::setActiveInteractableChannel)
        .Required("onCheckOffenseHolderChannel", &Self::onCheckOffenseHolderChannel)
        .Required("onSetTotalActiveOffenseChannel", &Self::onSetTotalActiveOffenseChannel)
        .Required("onAddOffenseEventChannel", &Self::onAddOffenseEventChannel);
}

bool OffenseManager::IsOffenseActive() {
    return Modes().isOffenseActive;
}

bool OffenseManager::IsDocumentActive() {
    return Modes().isDocumentActive;
}

// A mode counts when checkingType includes it: a holder that takes part in documents alone gets
// false during offence mode.
bool OffenseManager::IsCheckingModeActive(CheckingType checkingType) {
    return (Includes(checkingType, CheckingType::Offense) && IsOffenseActive()) ||
           (Includes(checkingType, CheckingType::Documents) && IsDocumentActive());
}

void OffenseManager::SetActiveOffense(bool isActive) {
    // A call that changes nothing raises nothing. To go from one mode to the other, the first must
    // be switched off; until then the request for the second is dropped.
    if (IsDocumentActive() || IsOffenseActive() == isActive) return;
    // Stored before the events go out, so that listeners who ask IsOffenseActive or
    // IsCheckingModeActive get the new state.
    Modes().isOffenseActive = isActive;
    setActiveInteractableChannel->RaiseEvent(!isActive);
    onSetActiveOffenseChannel->RaiseEvent(isActive);
    // A half-made selection must not carry over into the next mode.
    if (!isActive) ClearHolder();
}

void OffenseManager::SetActiveDocumentMode(bool isActive) {
    if (IsOffenseActive() || IsDocumentActive() == isActive) return;
    Modes().isDocumentActive = isActive;
    setActiveInteractableChannel->RaiseEvent(!isActive);
    // The guard above has made sure that offence mode is off, so this sends false even as document
    // mode starts. A listener must ask the static queries which mode is on, and not rely on the
    // value.
    onSetActiveOffenseChannel->RaiseEvent(IsOffenseActive());  // The one channel that every holder hears.
    onSetActiveDocumentChannel->RaiseEvent(isActive);
    if (!isActive) ClearHolder();
}

// A tap on a selected holder takes it out again, so a holder cannot be paired with itself. Tapping
// A, A, B leaves B alone and judges nothing; A, B judges the pair with A as first.
void OffenseManager::CheckOffenseHolder(OffenseHolder& holder) {
    if (std::erase(selectedHolderList, &holder) > 0) {
        holder.UnholdHolderState(true);
    } else {
        selectedHolderList.push_back(&holder);
        holder.HoldHolderState();
    }
    std::erase(selectedHolderList, nullptr);  // Evidence leaves with its car.
    if (selectedHolderList.size() >= 2) Judge(*selectedHolderList[0], *selectedHolderList[1]);
}

// A holder that is not selected is left alone, so its unselected event does not fire for nothing.
void OffenseManager::UnSelectOffenseHolder(OffenseHolder& holder) {
    if (std::erase(selectedHolderList, &holder) > 0) holder.UnholdHolderState(true);
}

void OffenseManager::ClearHolder() {
    // The list is emptied before the first holder is told. Code that runs from an unselected event
    // then finds no selection, and cannot change the list being walked.
    for (const Engine::Ref<OffenseHolder>& holder : std::exchange(selectedHolderList, {})) {
        if (holder) holder->UnholdHolderState(false);
    }
}

// An offence counts once per car, however many pairs prove it. It is in the list before either
// event is raised, so listeners that ask for the total or for HasFoundOffense already find it
// counted.
void OffenseManager::AddOffense(OffenseSO* offenseSO) {
    if (HasFoundOffense(offenseSO)) return;
    currentOffences.push_back(offenseSO);
    onSetTotalActiveOffenseChannel->RaiseEvent(GetTotalFines());
    onAddOffenseEventChannel->RaiseEvent(offenseSO);
}

bool OffenseManager::HasFoundOffense(const OffenseSO* offenseSO) const {
    return std::ranges::any_of(currentOffences, [&](const auto& found) { return found == offenseSO; });
}

float OffenseManager::GetTotalFines() const {
    // Summed anew at each call and not kept: offences that cost 50 and 30 for the present car type
    // give 80.
    float total = 0;
    for (const Engine::Ref<OffenseSO>& offense : currentOffences) total += FineOfPresentCar(*offense);
    return total;
}

// At most one mode is on, so at most one of the first two calls acts. The last ClearHolder covers
// a selection made with both modes off, where those calls return early.
void OffenseManager::ClearOffense() {
    SetActiveOffense(false);
    SetActiveDocumentMode(false);
    currentOffences.clear();
    onSetTotalActiveOffenseChannel->RaiseEvent(0);
    ClearHolder();
}

void OffenseManager::OnCreated() {
    onStartActivityChannel->RegisterListener({this, &OffenseManager::ClearOffense});
    toggleSetActiveOffenseChannel->RegisterListener({this, &OffenseManager::ToggleActiveOffenseMode});
    toggleSetActiveDocumentChannel->RegisterListener({this, &OffenseManager::ToggleActiveDocumentMode});
    setActiveOffenseModeChannel->RegisterListener({this, &OffenseManager::SetActiveOffense});
    setActiveDocumentModeChannel->RegisterListener({this, &OffenseManager::SetActiveDocumentMode});
    addOffenseEventChannel->RegisterListener({this, &OffenseManager::AddOffense});
    onSelectOffenseEventChannel->RegisterListener({this, &OffenseManager::CheckOffenseHolder});
    unSelectOffenseEventChannel->RegisterListener({this, &OffenseManager::UnSelectOffenseHolder});
}

// Undoes every registration of OnCreated; a listener added there needs its line here as well.
void OffenseManager::OnDestroyed() {
    onStartActivityChannel->RemoveListener({this, &OffenseManager::ClearOffense});
    toggleSetActiveOffenseChannel->RemoveListener({this, &OffenseManager::ToggleActiveOffenseMode});
    toggleSetActiveDocumentChannel->RemoveListener({this, &OffenseManager::ToggleActiveDocumentMode});
    setActiveOffenseModeChannel->RemoveListener({this, &OffenseManager::SetActiveOffense});
    setActiveDocumentModeChannel->RemoveListener({this, &OffenseManager::SetActiveDocumentMode});
    addOffenseEventChannel->RemoveListener({this, &OffenseManager::AddOffense});
    onSelectOffenseEventChannel->RemoveListener({this, &OffenseManager::CheckOffenseHolder});
    unSelectOffenseEventChannel->RemoveListener({this, &OffenseManager::UnSelectOffenseHolder});
    // The flags would outlive this component. A mode left on would make the next manager ignore
    // the request to switch it on, and refuse the other mode.
    Modes() = {};
}

// Documents are tried first, so a pair that counts as both kinds is compared as documents. A mixed
// pair, or two holders that both carry CashUI, ends as no correlation.
void OffenseManager::Judge(const OffenseHolder& first, const OffenseHolder& second) {
    if (first.IsDocumentChecking() && second.IsDocumentChecking()) {
        CompareDocumentHolder(first, second);
    } else if (first.IsOffenseChecking() && second.IsOffenseChecking() && !IsBothCashUI()) {
        CompareOffenseHolder(first, second);
    } else {
        ShowNoCorrelationHolder();
    }
}

// Looks at the whole selection and not at the pair. It reads each entry without a null check, so
// it relies on CheckOffenseHolder having dropped the nulls just before Judge; for an empty
// selection it would return true.
bool OffenseManager::IsBothCashUI() const {
    return std::ranges::all_of(selectedHolderList, [](const Engine::Ref<OffenseHolder>& holder) {
        return holder->GetComponent<CashUI>() != nullptr;
    });
}

void OffenseManager::CompareDocumentHolder(const OffenseHolder& first, const OffenseHolder& second) {
    // Fields of different types cannot be compared. The holders then get no compare result, and
    // onCheckOffenseHolderChannel is not raised.
    if (!first.GetDocumentData().IsSameType(second.GetDocumentData())) return ShowNoCorrelationHolder();

    const bool agree = first.GetDocumentData().IsEqual(second.GetDocumentData());
    first.InvokeCompareResult(agree);
    second.InvokeCompareResult(agree);
    // Here a correct find is a disagreement. Two fields of one type with different values give
    // agree = false, so isCorrect is true and documentsOffenseSO is added; equal values give an
    // incorrect verdict.
    ShowResultOffense(!agree, documentsOffenseSO.Get(), DEFAULT_OFFENSE_DETAIL);
}

// The offence and its detail are picked separately, and may come from different holders. If the
// first has an offence but the default detail, and the second has a detail of its own, the text is
// the first's offence with the second's detail.
void OffenseManager::CompareOffenseHolder(const OffenseHolder& first, const OffenseHolder& second) {
    const std::string& firstDetail = first.GetDetailOffenseType();
    const bool firstHasDetail = !firstDetail.empty() && firstDetail != DEFAULT_OFFENSE_DETAIL;
    ShowResultOffense(first.IsSameOffense(second), (first.GetOffenseSO() ? first : second).GetOffenseSO(),
                      (firstHasDetail ? first : second).GetDetailOffenseType());
}

// Proves nothing and raises no channel; the pair is let go through the window's callback, as after
// any other verdict.
void OffenseManager::ShowNoCorrelationHolder() {
    ResultWindow().ShowResultNoCorrelation({this, &OffenseManager::ClearHolder});
}

void OffenseManager::ShowResultOffense(bool isCorrect, OffenseSO* offenseSO, std::string_view detailOffenseType) {
    // Two clean pieces of evidence come with no offence at all.
    const std::string text = offenseSO ? offenseSO->GetResponseText(detailOffenseType) : "";
    const float fine = offenseSO ? FineOfPresentCar(*offenseSO) : 0;
    // Must be read before AddOffense, after which the answer would be true for every correct pair.
    // The first proof gives false; the same pair again gives true, and AddOffense then returns
    // without charging twice.
    const bool wasFound = HasFoundOffense(offenseSO);
    if (isCorrect) AddOffense(offenseSO);

    ResultWindow().ShowResultOffense(text, fine, wasFound, isCorrect, {this, &OffenseManager::ClearHolder});
    // Also raised when a correct pair proves an offence that was found before, unlike the events
    // of AddOffense.
    onCheckOffenseHolderChannel->RaiseEvent(isCorrect);
}

// Looked up through the reference at every use; the manager keeps no window of its own.
OffenseResultWindow& OffenseManager::ResultWindow() const {
    return *Engine::Ref(offenseResultWindowReference->GetComponent<OffenseResultWindow>());
}

}  // namespace Kelmor

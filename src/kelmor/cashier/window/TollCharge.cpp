/*
 * Lets the player pick one car type from a row of keys and works out the charge from it. The
 * chosen type and its key are set and cleared together, so the price and the highlighted key
 * agree. The fine comes from the caller, who is told of each key press and can then refresh the
 * texts. A content rule checks beforehand that the amounts can be paid.
 */
#include "kelmor/cashier/window/TollCharge.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/ui/button/TweenButton.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {

void TollCharge::Describe(Engine::Type<TollCharge>& type) {
    type.Required("buttonCarTypeList", &TollCharge::buttonCarTypeList)
        .Required("typeChargeText", &TollCharge::typeChargeText)
        .Required("fineChargeText", &TollCharge::fineChargeText)
        .Required("totalChargeText", &TollCharge::totalChargeText)
        .Field("noClassPrompt", &TollCharge::noClassPrompt)
        .Rule(&TollCharge::CheckCharges);
}

void TollCharge::Initialize(Engine::Callback<> onChosen) {
    for (const auto& entry : buttonCarTypeList) {
        // To be run once: with two listeners on a key, one press would select it and at once clear
        // it again. The entry is copied into the callback, and onChosen also runs when a press has
        // cleared the choice.
        entry.key->AddListener({this, [this, entry, onChosen] {
                                    OnCarTypeSelected(entry.value.Get(), entry.key.Get());
                                    onChosen();
                                }});
    }
}

void TollCharge::OnCarTypeSelected(CarTypeSO* carType, TweenButton* button) {
    // Must be read before ClearSelection empties the field. Pressing the chosen key again leaves
    // nothing chosen.
    const bool wasSelected = selectedCarTypeButton == button;
    ClearSelection();
    if (wasSelected) return Orvex::EventSystemUtils::UnselectFromEventSystem();

    selectedCarType = carType;
    selectedCarTypeButton = button;
    button->ForceStaySelected(true);
    button->TrySetSelectedStateAnimation();
}

void TollCharge::ClearSelection() {
    selectedCarType = nullptr;
    if (const auto button = std::exchange(selectedCarTypeButton, nullptr)) {
        button->ForceStaySelected(false);
        button->ForceNormalState();
    }
}

void TollCharge::SetInteractable(bool isInteractable) const {
    for (const auto& entry : buttonCarTypeList) entry.key->SetInteractable(isInteractable);
}

void TollCharge::UpdateChargeText(float fineCharge) const {
    typeChargeText->SetText(FormatMoney(GetSelectedCarPrice()));
    fineChargeText->SetText(FormatMoney(fineCharge));
    // With a price of 12 and a fine of 30 this shows 42. With no type chosen the price is 0, so
    // the total is the fine alone and the prompt appears.
    totalChargeText->SetText(FormatMoney(GetSelectedCarPrice() + fineCharge));
    if (noClassPrompt) noClassPrompt->SetActive(!selectedCarType);
}

float TollCharge::GetSelectedCarPrice() const {
    return selectedCarType ? selectedCarType->price : 0;
}

void TollCharge::CheckCharges(Engine::Findings& findings) const {
    const auto checkPayable = [&](float amount, const std::string& what) {
        // The comparison is exact: if the list for 7.5 added up to 7, the amount would be
        // reported.
        if (TotalValue(GameConfigurationSO::GetOptimalCashList(amount)) != amount) {
            findings.Error(what + " cannot be paid exactly with the notes and coins there are", "buttonCarTypeList");
        }
    };
    for (CarTypeSO* carType : Engine::Assets().All<CarTypeSO>()) {
        if (std::ranges::none_of(buttonCarTypeList, [carType](const auto& entry) { return entry.value == carType; })) {
            findings.Error("there is no key for " + carType->Name(), "buttonCarTypeList");
        }
        checkPayable(carType->price, "the toll of " + carType->Name());
        // A fine can depend on the car type, so each pair of the two is checked.
        for (const OffenseSO* offense : Engine::Assets().All<OffenseSO>()) {
            checkPayable(offense->GetFines(carType), "the fine for " + offense->Name());
        }
    }
}

}  // namespace Kelmor

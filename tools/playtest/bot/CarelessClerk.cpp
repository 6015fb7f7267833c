/*
 * Each call carries out the first of class charge, pocketing, change and printing that has
 * anything to do, so one car takes several steps.
 */
#include "playtest/bot/CarelessClerk.h"

#include "kelmor/cashier/CashWindow.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Playtest {

using namespace Engine;
using namespace Kelmor;

namespace {

/// Rb. Always in the driver's favour, as he would object to too little.
constexpr float MISCOUNT = 5;

}  // namespace

bool CarelessClerk::ServeCar() {
    // The number of payment records picks the treatment. With 7 of them turn is 1, and where
    // change is given, 12 due is counted out as 17.
    const size_t turn = Game().GetPaymentRecords().size() % 3;
    const bool pockets = turn == 0;
    const bool miscounts = turn == 1 && !Game().GetCurrentActivity()->noChange;
    return ChargeTrueClass() || (pockets && PocketNote()) || CountOut(ChangeDue() + (miscounts ? MISCOUNT : 0)) ||
           controls.Press("PrintKey");
}

bool CarelessClerk::PocketNote() {
    if (Visit().GetDriverCorruption() > 0 || Desk().GetPaidCash() == 0 || !controls.Press("WalletKey")) return false;
    // True even without the wallet, as the key press has already used up this step.
    if (!controls.Await("ShutWallet")) return true;
    for (const CashUI* note : controls.All("Payment").at(0)->GetComponentsInChildren<CashUI>()) {
        if (controls.Drag(note->GetObject(), *controls.All("Purse").at(0))) break;
    }
    return true;
}

}  // namespace Playtest

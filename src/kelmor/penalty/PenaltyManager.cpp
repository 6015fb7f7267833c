/*
 * Applies the cost of each outcome to the current visit and keeps the day's penalty count. Judge
 * has the outcome assessed, decides whether a detain counts as a report, and hands the list to
 * ApplyPenalties. That drops the penalties that do not hold, charges the visit, updates the
 * counters, announces what is left and opens a slip. Initialize must have run before Judge, which
 * reads the game manager, and before the guide check, which reads the player data.
 */
#include "kelmor/penalty/PenaltyManager.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/penalty/PenaltyAssessment.h"
#include "kelmor/penalty/PenaltyDatabaseSO.h"
#include "kelmor/penalty/PenaltyEventChannelSO.h"
#include "kelmor/penalty/PenaltyNotificationWindow.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/ExtensionMethods.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

using namespace Engine;
using namespace Orvex;

namespace {

// True if at least one gained entry refers to one of the given penalties; an empty list on either
// side gives false.
bool ContainPenalty(const PenaltyList& gainPenaltyList, const PenaltyDatabaseSO::Penalties& penalties) {
    return std::ranges::find_first_of(gainPenaltyList, penalties, {}, &PenaltyData::penaltySO) != gainPenaltyList.end();
}

void RemoveEvery(const Ref<PenaltySO>& penalty, PenaltyList& gainPenaltyList) {
    std::erase_if(gainPenaltyList, [&penalty](const PenaltyData& gained) { return gained.penaltySO == penalty; });
}

}  // namespace

ENGINE_REGISTER(PenaltyManager);

void PenaltyManager::Describe(Type<PenaltyManager>& type) {
    using Self = PenaltyManager;
    type.Required("spawnPositionReference", &Self::spawnPositionReference)
        .Required("notificationPrefab", &Self::notificationPrefab)
        .Required("penaltyCountVariable", &Self::penaltyCountVariable)
        .Required("reportCounterVariable", &Self::reportCounterVariable)
        .Required("penaltyIncrementVariable", &Self::penaltyIncrementVariable)
        .Required("gameManagerInitializeChannel", &Self::gameManagerInitializeChannel)
        .Required("onDayPrepareChannel", &Self::onDayPrepareChannel)
        .Required("successPaymentChannel", &Self::successPaymentChannel)
        .Required("rejectPaymentChannel", &Self::rejectPaymentChannel)
        .Required("onDetainChannel", &Self::onDetainChannel)
        .Required("penaltyCountChannel", &Self::penaltyCountChannel)
        .Required("penaltyEventChannel", &Self::penaltyEventChannel);
}

// Both removals come first, so a dropped penalty is neither charged, counted, announced nor shown.
// The money is added to what the visit already owes, so applying the same list twice would charge
// it twice.
void PenaltyManager::ApplyPenalties(PaymentData& paymentData, PenaltyList gainPenaltyList) {
    RemoveDisabledPenaltyOnOffense(paymentData, gainPenaltyList);
    RemoveInactivePenalty(gainPenaltyList);
    for (const PenaltyData& gained : gainPenaltyList) paymentData.penaltyMoney += gained.penaltyValue;

    const int gainedCount = static_cast<int>(gainPenaltyList.size());
    // The increment is set before the count and the penalties are announced, so that listeners can
    // read it, and goes back to 0 afterwards. With 2 penalties so far and 3 gained, it reads 3
    // while the count becomes 5.
    penaltyIncrementVariable->SetValue(gainedCount);
    SetPenaltyCount(penaltyCount + gainedCount);
    penaltyEventChannel->RaiseEvent(gainPenaltyList);
    penaltyIncrementVariable->SetValue(0);
    // Comes last because it gives the list away. An outcome without penalties still raises the
    // count channel but opens no slip.
    if (gainedCount > 0) ShowNotification(std::move(gainPenaltyList));
}

// Looks the database up by the type of asset it holds. The cast gives null for any other kind of
// database, and callers use the result at once, so a PenaltyDatabaseSO has to be registered for
// PenaltySO.
Ref<PenaltyDatabaseSO> PenaltyManager::PenaltyDatabase() {
    return dynamic_cast<PenaltyDatabaseSO*>(Ref(DatabaseRegistrySO::Instance())->GetDatabaseSO(typeid(PenaltySO)));
}

void PenaltyManager::OnCreated() {
    gameManagerInitializeChannel->RegisterListener({this, &PenaltyManager::Initialize});
    successPaymentChannel->RegisterListener({this, &PenaltyManager::CheckPenaltyOnSuccess});
    rejectPaymentChannel->RegisterListener({this, &PenaltyManager::CheckPenaltyOnDeny});
    onDetainChannel->RegisterListener({this, &PenaltyManager::CheckPenaltyOnDetain});
    onDayPrepareChannel->RegisterListener({this, &PenaltyManager::ResetDailyVariable});
}

void PenaltyManager::OnDestroyed() {
    gameManagerInitializeChannel->RemoveListener({this, &PenaltyManager::Initialize});
    successPaymentChannel->RemoveListener({this, &PenaltyManager::CheckPenaltyOnSuccess});
    rejectPaymentChannel->RemoveListener({this, &PenaltyManager::CheckPenaltyOnDeny});
    onDetainChannel->RemoveListener({this, &PenaltyManager::CheckPenaltyOnDetain});
    onDayPrepareChannel->RemoveListener({this, &PenaltyManager::ResetDailyVariable});
}

void PenaltyManager::Initialize() {
    gameManager = GameManager::FindInstance();
    playerDataManager = gameManager->playerDataManager;
}

// Goes through SetPenaltyCount, so the channel and the shared variable are reset along with the
// member.
void PenaltyManager::ResetDailyVariable() {
    SetPenaltyCount(0);
    reportCounterVariable->SetValue(0);
}

void PenaltyManager::Judge(BossNoteRuleSO::Resolution outcome) {
    const std::shared_ptr<PaymentData> visit = gameManager->GetCurrentPaymentData();
    // With no current visit nothing is judged: no count changes and no report is added.
    if (!visit) return;
    // The memo may be null here; the assessment then works without rules.
    const BossNoteSO* memo = Ref(gameManager->GetCurrentDay())->bossNoteSO.Get();
    PenaltyList gained = PenaltyAssessment(*PenaltyDatabase(), *visit, memo).For(outcome);

    // Before any is dropped: a wrong arrest is no report even on a day when it is not fined.
    const bool isReport =
        outcome == BossNoteRuleSO::Resolution::Detain && !ContainPenalty(gained, PenaltyDatabase()->reportPenalties);
    if (isReport) reportCounterVariable->IncreaseValue();
    ApplyPenalties(*visit, std::move(gained));
}

// Each pair in the database links an offence to one penalty, and finding that offence removes
// every entry of that penalty from the list.
void PenaltyManager::RemoveDisabledPenaltyOnOffense(const PaymentData& paymentData, PenaltyList& gainPenaltyList) {
    for (const auto& [offense, penalty] : PenaltyDatabase()->disablePenaltyWhenFoundOffense) {
        if (std::ranges::count(paymentData.foundOffenseList, offense) > 0) RemoveEvery(penalty, gainPenaltyList);
    }
}

// Each is tested against what is left by then, so one that has been dropped disables no later one.
void PenaltyManager::RemoveInactivePenalty(PenaltyList& gainPenaltyList) const {
    // Walks a copy, because RemoveEvery erases from the list itself and compares against a
    // reference that must stay intact meanwhile. Order matters: if C disables B and B disables A,
    // the list A, B, C loses both A and B, but B, A, C loses only B.
    for (const PenaltyData& gained : PenaltyList(gainPenaltyList)) {
        if (!IsPenaltyActive(*gained.penaltySO, gainPenaltyList)) RemoveEvery(gained.penaltySO, gainPenaltyList);
    }
}

// A penalty tied to a guide does not hold until the player has unlocked that guide, whatever else
// was gained. The list passed on for the second test includes the penalty itself.
bool PenaltyManager::IsPenaltyActive(const PenaltySO& penaltySO, const PenaltyList& gainPenaltyList) const {
    if (penaltySO.requireGuide && !playerDataManager->IsGuideUnlocked(penaltySO.requiredGuide.Get())) return false;
    PenaltyDatabaseSO::Penalties others;
    for (const PenaltyData& gained : gainPenaltyList) others.push_back(gained.penaltySO);
    return !penaltySO.IsDisabledByOtherPenalty(others);
}

void PenaltyManager::SetPenaltyCount(int count) {
    penaltyCount = count;
    // Listeners receive the count as the argument; the shared variable is set after the raise.
    penaltyCountChannel->RaiseEvent(count);
    penaltyCountVariable->SetValue(count);
}

void PenaltyManager::ShowNotification(PenaltyList penaltyList) const {
    const Ref<Transform> place = spawnPositionReference->GetComponent<Transform>();
    // The slip gets the same parent as the marker, so the marker's rectangle, copied next, means
    // the same place for both.
    PenaltyNotificationWindow& slip = notificationPrefab.Instantiate(place->GetObject().Parent());
    ExtensionMethods::SetRectTransformSameAs(slip.GetTransform(), *place);
    // The slip is given the means to destroy its own object, so no handle to it is kept here.
    slip.OpenWindow(std::move(penaltyList), {&slip.GetObject(), &Object::Destroy});
}

}  // namespace Kelmor

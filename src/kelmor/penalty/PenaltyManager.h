/*
 * Funnels three ways a car can be settled, accept, reject and detain, into one judging step that
 * differs only by the Resolution passed in. A list of gained penalties goes through
 * ApplyPenalties, and private filters cut it down in place. The running count sits in a private
 * field that other classes can read through PenaltyCount but cannot set from outside. Channels,
 * shared variables and the slip's template are held by reference.
 */
#pragma once

#include "engine/scene/Template.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/penalty/PenaltySO.h"

namespace Orvex {
class BaseEventChannelSO;
class ComponentReferenceSO;
class IntEventChannelSO;
class IntVariableSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class GameManager;
class PaymentData;
class PenaltyDatabaseSO;
class PenaltyEventChannelSO;
class PenaltyNotificationWindow;
class PlayerDataManager;

/// Judges the outcome of each car: books and counts the penalties that apply, announces them, and shows the slip.
class PenaltyManager : public Engine::Component {
public:
    static void Describe(Engine::Type<PenaltyManager>& type);

    /// Today's.
    int PenaltyCount() const { return penaltyCount; }

    /// Drops from the list what does not apply, and books the rest on the visit.
    void ApplyPenalties(PaymentData& paymentData, PenaltyList gainPenaltyList);

private:
    static Engine::Ref<PenaltyDatabaseSO> PenaltyDatabase();

    void OnCreated() override;
    void OnDestroyed() override;

    void Initialize();
    void ResetDailyVariable();
    // These three take no arguments, so each can serve as a plain listener while the outcome stays
    // fixed in its body.
    void CheckPenaltyOnSuccess() { Judge(BossNoteRuleSO::Resolution::Accept); }
    void CheckPenaltyOnDeny() { Judge(BossNoteRuleSO::Resolution::Reject); }
    void CheckPenaltyOnDetain() { Judge(BossNoteRuleSO::Resolution::Detain); }
    void Judge(BossNoteRuleSO::Resolution outcome);

    // Being static, this filter can decide only from the payment and the list, not from the
    // manager's state.
    static void RemoveDisabledPenaltyOnOffense(const PaymentData& paymentData, PenaltyList& gainPenaltyList);
    void RemoveInactivePenalty(PenaltyList& gainPenaltyList) const;
    // Takes the whole list because one penalty can switch off another.
    // PenaltySO::IsDisabledByOtherPenalty expects a span of PenaltySO references, while this list
    // holds PenaltyData.
    bool IsPenaltyActive(const PenaltySO& penaltySO, const PenaltyList& gainPenaltyList) const;
    void SetPenaltyCount(int count);
    void ShowNotification(PenaltyList penaltyList) const;

    Engine::Ref<Orvex::ComponentReferenceSO> spawnPositionReference;
    Engine::Template<PenaltyNotificationWindow> notificationPrefab;

    Engine::Ref<Orvex::IntVariableSO> penaltyCountVariable, reportCounterVariable;
    Engine::Ref<Orvex::IntVariableSO> penaltyIncrementVariable;  // Of the outcome being judged; otherwise 0.

    Engine::Ref<Orvex::BaseEventChannelSO> gameManagerInitializeChannel, onDayPrepareChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> successPaymentChannel, rejectPaymentChannel, onDetainChannel;
    Engine::Ref<Orvex::IntEventChannelSO> penaltyCountChannel;
    Engine::Ref<PenaltyEventChannelSO> penaltyEventChannel;

    Engine::Ref<GameManager> gameManager;
    Engine::Ref<PlayerDataManager> playerDataManager;
    int penaltyCount = 0;
};

}  // namespace Kelmor

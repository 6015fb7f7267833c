#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/penalty/PenaltySO.h"

namespace Kelmor {

class BossNoteSO;
class PaymentData;
class PenaltyDatabaseSO;

/// Works out what an outcome would cost for one visit, before any penalty is dropped. It changes nothing.
class PenaltyAssessment {
public:
    using Resolution = BossNoteRuleSO::Resolution;

    /// With no memo, no rule matches.
    PenaltyAssessment(PenaltyDatabaseSO& database, const PaymentData& visit, const BossNoteSO* memo);

    /// In the order of the slip's pages.
    PenaltyList For(Resolution outcome) const;

private:
    PenaltyList GetMemoPenalties(Resolution resolution) const;
    PenaltyList GetWrongDetainPenalties() const;
    PenaltyList GetTollRatePenalties() const;
    PenaltyList GetChangesPenalties() const;
    PenaltyList GetOffensePenalties() const;
    PenaltyList GetRejectOffensePenalties() const;
    PenaltyList GetCorruptionPenalties() const;
    PenaltyList GetTollCorruptionPenalties() const;
    PenaltyList GetContrabandPenalties() const;
    PenaltyList GetConfiscatePenalty() const;

    // What each mistake lost, in Rb.
    float CalculatePenaltyTollRate() const;
    float CalculatePenaltyChange() const;
    std::optional<float> CalculatePenaltyOffense(const OffenseData& offense) const;

    /// Every penalty of the source, if `isRaised`.
    PenaltyList Collect(PenaltySourceType source, bool isRaised, std::optional<float> loss = {}) const;
    PenaltyList CollectFor(const std::vector<std::shared_ptr<OffenseData>>& offenses) const;
    PenaltySO* FindPenaltyFor(const OffenseData& offense) const;
    static float CalculatePenaltyValue(const PenaltySO& penalty, std::optional<float> loss);

    PenaltyDatabaseSO& database;
    const PaymentData& visit;
    std::vector<Engine::Ref<BossNoteRuleSO>> matchRules;
};

}  // namespace Kelmor

/*
 * Turns one visit and its outcome into a list of priced penalties. For chooses which groups apply;
 * each group tests the visit and passes the result to Collect or CollectFor, which look up the
 * database by source. CalculatePenaltyValue then sets each price, from the measured loss or from
 * the penalty's own figures. The memo rules are matched once, in the constructor, and shared by
 * the memo and wrong-detain groups.
 */
#include "kelmor/penalty/PenaltyAssessment.h"

#include <algorithm>

#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "kelmor/penalty/PenaltyDatabaseSO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

using Engine::Ref;
using Source = PenaltySourceType;

namespace {

// Keeps the order of the lists and any duplicates, so the order of the arguments in For is the
// order of the result.
PenaltyList Join(std::initializer_list<PenaltyList> lists) {
    PenaltyList joined;
    for (const PenaltyList& list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

}  // namespace

PenaltyAssessment::PenaltyAssessment(PenaltyDatabaseSO& database, const PaymentData& visit, const BossNoteSO* memo)
    : database(database), visit(visit) {
    // With no memo the rules stay empty: GetMemoPenalties then yields nothing, while
    // GetWrongDetainPenalties treats every detain as wrong.
    if (memo) matchRules = memo->GetMatchRules(visit);
}

PenaltyList PenaltyAssessment::For(Resolution outcome) const {
    // Toll rate, change and contraband are judged only when the car is accepted. Offences are
    // judged on both paths, but from different lists of the visit.
    if (outcome == Resolution::Accept) {
        return Join({GetMemoPenalties(outcome), GetTollRatePenalties(), GetChangesPenalties(), GetOffensePenalties(),
                     GetCorruptionPenalties(), GetContrabandPenalties(), GetConfiscatePenalty()});
    }
    return Join({outcome == Resolution::Detain ? GetWrongDetainPenalties() : PenaltyList(), GetMemoPenalties(outcome),
                 GetCorruptionPenalties(), GetTollCorruptionPenalties(), GetConfiscatePenalty(),
                 GetRejectOffensePenalties()});
}

PenaltyList PenaltyAssessment::GetMemoPenalties(Resolution resolution) const {
    PenaltyList gained;
    for (const Ref<BossNoteRuleSO>& rule : matchRules) {
        if (rule->IsSameResolution(resolution, matchRules)) continue;
        // The empty loss makes the penalty's own penaltyValue the price. A broken rule that no
        // penalty names adds nothing, and one named by two penalties adds both.
        for (const Ref<PenaltySO>& penalty : database.GetPenaltyList(Source::Memo)) {
            if (penalty->memoRule == rule) gained.push_back({penalty, CalculatePenaltyValue(*penalty, {})});
        }
    }
    return gained;
}

PenaltyList PenaltyAssessment::GetWrongDetainPenalties() const {
    const auto ordersDetain = [this](const Ref<BossNoteRuleSO>& rule) {
        return rule->IsSameResolution(Resolution::Detain, matchRules);
    };
    // One matching rule that orders a detain is enough to clear it; none_of is true for an empty
    // list.
    return Collect(Source::WrongDetain, std::ranges::none_of(matchRules, ordersDetain));
}

// Any wrong car type raises this, even one that lost nothing. If the true price is 10 and the
// given type costs 15, the loss is 0, yet the penalty is still listed.
PenaltyList PenaltyAssessment::GetTollRatePenalties() const {
    return Collect(Source::TollRate, visit.checkCorruption && visit.givenCarType != visit.GetCarType(),
                   CalculatePenaltyTollRate());
}

PenaltyList PenaltyAssessment::GetChangesPenalties() const {
    const float expected = visit.CalculateExpectedTollNettGain();
    const float loss = CalculatePenaltyChange();
    const Source source = visit.initialDriverMoney < expected ? Source::InsufficientMoney : Source::Changes;
    // The first test is needed because the loss is an absolute value: with 10 expected and 12
    // gained it is 2, but a surplus raises nothing.
    return Collect(source, visit.CalculateTollNettGain() < expected && loss > 0, loss);
}

PenaltyList PenaltyAssessment::GetOffensePenalties() const {
    return CollectFor(visit.GetUnfoundedOffenseList());
}

PenaltyList PenaltyAssessment::GetRejectOffensePenalties() const {
    return CollectFor(visit.GetRejectOffenseList());
}

PenaltyList PenaltyAssessment::GetCorruptionPenalties() const {
    return Collect(Source::Corruption, visit.HasNoticedCorruption(), visit.GetDriverCorruption());
}

PenaltyList PenaltyAssessment::GetTollCorruptionPenalties() const {
    return Collect(Source::TollCorruption, visit.GetTollCorruption() > 0, visit.GetTollCorruption());
}

// Needs the opposite answer from IsContraband to GetConfiscatePenalty, so a trunk item raises at
// most one of the two groups.
PenaltyList PenaltyAssessment::GetContrabandPenalties() const {
    return Collect(Source::Contraband,
                   visit.trunkItem && visit.trunkItem->IsContraband() && !visit.hasTrunkItemConfiscated);
}

PenaltyList PenaltyAssessment::GetConfiscatePenalty() const {
    return Collect(Source::Confiscate,
                   visit.trunkItem && !visit.trunkItem->IsContraband() && visit.hasTrunkItemConfiscated);
}

float PenaltyAssessment::CalculatePenaltyTollRate() const {
    return std::max(Ref(visit.GetCarType())->price - visit.givenCarType->price, 0.0f);
}

// Takes out the part of the shortfall that the wrong car type explains, so it is not charged
// twice. With 50 expected, 30 gained and a toll rate loss of 15, the change loss is 5.
float PenaltyAssessment::CalculatePenaltyChange() const {
    return std::abs(visit.CalculateExpectedTollNettGain() - visit.CalculateTollNettGain() - CalculatePenaltyTollRate());
}

// No value is not the same as 0: it makes CalculatePenaltyValue fall back on the penalty's own
// penaltyValue, where 0 would be taken as the loss.
std::optional<float> PenaltyAssessment::CalculatePenaltyOffense(const OffenseData& offense) const {
    if (!dynamic_cast<const MoneyOffenseData*>(&offense)) return std::nullopt;
    return TotalValue(visit.initialCounterfeitCashList);
}

PenaltyList PenaltyAssessment::Collect(Source source, bool isRaised, std::optional<float> loss) const {
    PenaltyList gained;
    if (!isRaised) return gained;
    for (const Ref<PenaltySO>& penalty : database.GetPenaltyList(source))
        gained.push_back({penalty, CalculatePenaltyValue(*penalty, loss)});
    return gained;
}

// Adds at most one penalty for each offence. Null entries and offences that no penalty answers are
// skipped.
PenaltyList PenaltyAssessment::CollectFor(const std::vector<std::shared_ptr<OffenseData>>& offenses) const {
    PenaltyList gained;
    for (const std::shared_ptr<OffenseData>& offense : offenses) {
        if (PenaltySO* penalty = offense ? FindPenaltyFor(*offense) : nullptr) {
            gained.push_back({penalty, CalculatePenaltyValue(*penalty, CalculatePenaltyOffense(*offense))});
        }
    }
    return gained;
}

// The first match in the database's order wins, so entries after it are not looked at, nor warned
// about.
PenaltySO* PenaltyAssessment::FindPenaltyFor(const OffenseData& offense) const {
    for (const Ref<PenaltySO>& penalty : database.GetPenaltyList(Source::Offense)) {
        if (!penalty->offenseData) {
            Orvex::DebugManager::LogWarning("This penalty names no offence", penalty.Get());
        } else if (penalty->offenseData->IsSameOffense(offense)) {
            return penalty.Get();
        }
    }
    Orvex::DebugManager::LogWarning("No penalty answers this offence", offense.GetOffenseSO());
    return nullptr;
}

// With penaltyValue 5, extraPenaltyValue 2 and a loss of 8, a penalty with extraValue costs 10, or
// 7 if flatValue is set as well.
float PenaltyAssessment::CalculatePenaltyValue(const PenaltySO& penalty, std::optional<float> loss) {
    const float value = loss && !penalty.flatValue ? *loss : penalty.penaltyValue;
    return penalty.extraValue ? value + penalty.extraPenaltyValue : value;
}

}  // namespace Kelmor

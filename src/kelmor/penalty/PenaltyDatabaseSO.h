#pragma once

#include <map>
#include <vector>

#include "kelmor/penalty/PenaltySO.h"
#include "orvex/save_system/database/BaseDatabaseSO.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

class OffenseSO;

/// Every penalty of the game, and how some of them bear on reports and on found offences.
class PenaltyDatabaseSO : public Orvex::BaseDatabaseSO {
public:
    using Penalties = std::vector<Engine::Ref<PenaltySO>>;

    static void Describe(Engine::Type<PenaltyDatabaseSO>& type);

    AssetList GetObjectAssetList() const override { return {penaltyList.begin(), penaltyList.end()}; }
    /// In authoring order.
    const Penalties& GetPenaltyList(PenaltySourceType sourceType);

    /// A detain that gains one of these does not count as a report.
    Penalties reportPenalties;
    /// Each penalty is dropped once the player has found its offence.
    std::vector<Orvex::Pair<Engine::Ref<OffenseSO>, Engine::Ref<PenaltySO>>> disablePenaltyWhenFoundOffense;

private:
    void BuildDictionary();
    void CheckEveryRuleHasAPenalty(Engine::Findings& findings) const;

    Penalties penaltyList;
    std::map<PenaltySourceType, Penalties> penaltyDictionary;
};

}  // namespace Kelmor

#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Kelmor {

class BossNoteRuleSO;
class GuideSO;
class OffenseData;

/// What the player can get wrong.
enum class PenaltySourceType {
    TollRate,
    Changes,
    Offense,
    Memo,
    Corruption,
    Contraband,
    WrongDetain,
    Confiscate,
    TollCorruption,
    InsufficientMoney
};

/// One kind of penalty: what raises it, what it costs, and when it does not apply.
class PenaltySO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<PenaltySO>& type);

    /// Its title on the slip, in the current language.
    std::string PenaltyText() const { return penaltyTextHelper.Text(); }
    bool IsDisabledByOtherPenalty(std::span<const Engine::Ref<PenaltySO>> otherPenalty) const;

    PenaltySourceType penaltySourceType = PenaltySourceType::TollRate;
    std::shared_ptr<OffenseData> offenseData;  // For the `Offense` source.
    Engine::Ref<BossNoteRuleSO> memoRule;      // For the `Memo` source.

    /// When false it costs what the mistake lost, where that can be worked out.
    bool flatValue = true;
    float penaltyValue = 0;  // Rb
    bool extraValue = false;
    float extraPenaltyValue = 0;

    bool requireGuide = false;
    Engine::Ref<GuideSO> requiredGuide;

private:
    void CheckSubject(Engine::Findings& findings) const;

    std::vector<Engine::Ref<PenaltySO>> disableWhenOtherPenaltyActiveList;
    Orvex::LocTextHelper penaltyTextHelper;
};

/// A penalty gained for one car, with the value worked out for that car.
struct PenaltyData {
    std::string PenaltyText() const { return penaltySO->PenaltyText(); }

    Engine::Ref<PenaltySO> penaltySO;
    float penaltyValue = 0;
};

using PenaltyList = std::vector<PenaltyData>;

}  // namespace Kelmor

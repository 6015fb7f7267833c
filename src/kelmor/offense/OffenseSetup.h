#pragma once

#include <memory>
#include <span>
#include <vector>

#include "kelmor/document/data/DocumentOffenseSettings.h"
#include "kelmor/offense/OffensePool.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

class GuideSO;

/// Decides which offences a visit carries.
struct OffenseSetup {
    static void Describe(Engine::Type<OffenseSetup>& type);

    /// Only unlocked offences, one of each class at most, and never both a bad plate and the wrong parity. The records
    /// are the content's own.
    std::vector<std::shared_ptr<OffenseData>> GetOffenseList(
        std::span<const Engine::Ref<GuideSO>> unlockedGuides) const;

    /// When false every eligible pool is planted, whatever the chances and the counts.
    bool isRandomizeOffense = false;
    int minOffenseCount = 0;
    int maxOffenseCount = 1;
    std::vector<OffensePool> offensePoolList;
    DocumentOffenseSettings documentOffenseSettings;
};

/// A setup that several visits share.
class OffenseSetupSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<OffenseSetupSO>& type);

    OffenseSetup offenseSetup;
};

class OffenseSetupRandomPoolSO : public Orvex::RandomPoolSO<Engine::Ref<OffenseSetupSO>> {};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "kelmor/conclusion/ConclusionSO.h"

namespace Kelmor {

/// Endings in order of precedence.
class ConclusionDatabaseSO : public Orvex::DescriptionSO {
public:
    static void Describe(Engine::Type<ConclusionDatabaseSO>& type);

    /// The first that is due at that moment, or none.
    const ConclusionSO* TryGetMatchConclusion(ConclusionTriggerTime triggerTime) const;
    /// The first whose conditions hold, whatever its moment; or none.
    const ConclusionSO* TryGetMatchConclusion() const;

private:
    std::vector<Engine::Ref<ConclusionSO>> conclusionDatabaseList;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "kelmor/objective/ObjectiveSO.h"

namespace Kelmor {

/// Several objectives as one. It is met when all of them have succeeded, or any.
class CompoundObjectiveSO : public ObjectiveSO {
public:
    static void Describe(Engine::Type<CompoundObjectiveSO>& type);

    std::shared_ptr<ObjectiveData> CreateObjectiveData(ObjectiveManager& manager) const override;

    bool CheckResult(bool a, bool b) const { return needAllSuccess ? a && b : a || b; }
    using ObjectiveSO::GetProgressText;
    /// The pattern of one child's line.
    std::string GetProgressText(bool isSuccess) const;

    std::vector<Engine::Ref<ObjectiveSO>> childObjectiveList;
    bool hideChildOnNotification = true;
    bool needAllSuccess = true;

private:
    void CheckChildren(Engine::Findings& findings) const;

    Orvex::LocTextHelper successProgressTextFormat{"{CHILD TITLE} {CHILD PROGRESS}"};
};

}  // namespace Kelmor

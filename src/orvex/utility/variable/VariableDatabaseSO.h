#pragma once

#include <vector>

#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

class VariableSO;

/// The variables that one controller serves, or that one save stores.
class VariableDatabaseSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<VariableDatabaseSO>& type);

    /// No entry is empty.
    const std::vector<Engine::Ref<VariableSO>>& VariableList() const { return variableList; }
    bool Contains(const VariableSO& variableSO) const;

    /// Stores and announces the default of each variable, in order.
    void ResetVariableValue() const;

protected:
    void OnLoaded() override;

private:
    void CheckNamesAreUnique(Engine::Findings& findings) const;

    std::vector<Engine::Ref<VariableSO>> variableList;
};

}  // namespace Orvex

/*
 * Keeps a list of variables as an asset, with a lookup, a reset to the defaults and a check for
 * repeated names. Loading strips the empty entries, since the reset and the name check dereference
 * each entry without a test.
 */
#include "orvex/utility/variable/VariableDatabaseSO.h"

#include <algorithm>
#include <set>

#include "engine/reflect/Type.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

ENGINE_REGISTER(VariableDatabaseSO);

void VariableDatabaseSO::Describe(Engine::Type<VariableDatabaseSO>& type) {
    type.Field("variableList", &VariableDatabaseSO::variableList)
        .ShortForm(&VariableDatabaseSO::variableList)
        .Action("ResetVariableValue", &VariableDatabaseSO::ResetVariableValue)
        .Rule(&VariableDatabaseSO::CheckNamesAreUnique);
}

bool VariableDatabaseSO::Contains(const VariableSO& variableSO) const {
    // Compares addresses, so another variable of the same name does not count.
    return std::find(variableList.begin(), variableList.end(), &variableSO) != variableList.end();
}

void VariableDatabaseSO::ResetVariableValue() const {
    // Each variable is asked for its default anew, so a random one supplies a new draw.
    for (const auto& variable : variableList) variable->SetRuntimeValue(variable->GetDefaultValue());
}

void VariableDatabaseSO::OnLoaded() {
    // The remaining entries keep their order, which is also the order of the reset.
    std::erase(variableList, nullptr);
}

void VariableDatabaseSO::CheckNamesAreUnique(Engine::Findings& findings) const {
    std::set<std::string> names;
    for (const auto& variable : variableList) {
        const std::string& name = variable->VariableName();
        // `second` is false when the name was already in the set, so a name listed three times
        // gives two errors.
        if (!names.insert(name).second) findings.Error("the variable name '" + name + "' is listed twice");
    }
}

}  // namespace Orvex

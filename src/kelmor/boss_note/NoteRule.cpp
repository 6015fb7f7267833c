/*
 * Makes conditions from a table of kinds that also supplies the list of names, so each name
 * offered can be created.
 */
#include "kelmor/boss_note/NoteRule.h"

#include <algorithm>

#include "kelmor/boss_note/NoteRules.h"

namespace Kelmor {

namespace {

struct RuleType {
    std::string_view key;
    std::shared_ptr<NoteRule> (*create)();
};

// Rule must derive from NoteRule and have a default constructor.
template <class Rule>
std::shared_ptr<NoteRule> Create() {
    return std::make_shared<Rule>();
}

// A new kind needs a row here to be offered for authoring, and GetRuleTypeList keeps the order of
// the rows.
constexpr RuleType RULE_TYPES[] = {
    {"Vehicle", Create<VehicleNoteRule>},
    {"Vehicle Type", Create<VehicleTypeNoteRule>},
    {"City", Create<CityNoteRule>},
    {"Plate Type", Create<PlateTypeNoteRule>},
    {"Plate Number", Create<PlateNumberNoteRule>},
    {"Driver", Create<DriverNoteRule>},
    {"Passenger", Create<PassengerNoteRule>},
    {"Counterfeit Money", Create<CounterfeitMoneyNoteRule>},
    {"Contraband Item", Create<ContrabandNoteRule>},
    {"Document", Create<DocumentNoteRule>},
    {"Offense", Create<OffenseNoteRule>},
    {"Trunk Item", Create<TrunkItemNoteRule>},
};

}  // namespace

std::shared_ptr<NoteRule> NoteRule::CreateRule(std::string_view ruleType) {
    // The name must match exactly: "plate number" does not find "Plate Number" and gives null.
    const auto found = std::ranges::find(RULE_TYPES, ruleType, &RuleType::key);
    return found != std::end(RULE_TYPES) ? found->create() : nullptr;
}

std::vector<std::string_view> NoteRule::GetRuleTypeList() {
    // The views point at string literals, so they outlast the vector.
    std::vector<std::string_view> keys;
    for (const RuleType& type : RULE_TYPES) keys.push_back(type.key);
    return keys;
}

}  // namespace Kelmor

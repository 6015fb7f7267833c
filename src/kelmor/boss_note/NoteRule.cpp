#include "kelmor/boss_note/NoteRule.h"

#include <array>

#include "kelmor/boss_note/NoteRules.h"

namespace Kelmor {

namespace {

struct RuleType {
    std::string_view key;
    std::shared_ptr<NoteRule> (*create)();
};

template <class Rule>
std::shared_ptr<NoteRule> Create() {
    return std::make_shared<Rule>();
}

constexpr std::array RULE_TYPES{
    RuleType{"Vehicle", Create<VehicleNoteRule>},
    RuleType{"Vehicle Type", Create<VehicleTypeNoteRule>},
    RuleType{"City", Create<CityNoteRule>},
    RuleType{"Plate Type", Create<PlateTypeNoteRule>},
    RuleType{"Plate Number", Create<PlateNumberNoteRule>},
    RuleType{"Driver", Create<DriverNoteRule>},
    RuleType{"Passenger", Create<PassengerNoteRule>},
    RuleType{"Counterfeit Money", Create<CounterfeitMoneyNoteRule>},
    RuleType{"Contraband Item", Create<ContrabandNoteRule>},
    RuleType{"Document", Create<DocumentNoteRule>},
    RuleType{"Offense", Create<OffenseNoteRule>},
    RuleType{"Trunk Item", Create<TrunkItemNoteRule>},
};

}  // namespace

std::shared_ptr<NoteRule> NoteRule::CreateRule(std::string_view ruleType) {
    for (const RuleType& type : RULE_TYPES) {
        if (type.key == ruleType) return type.create();
    }
    return nullptr;
}

std::vector<std::string_view> NoteRule::GetRuleTypeList() {
    std::vector<std::string_view> keys;
    for (const RuleType& type : RULE_TYPES) keys.push_back(type.key);
    return keys;
}

}  // namespace Kelmor

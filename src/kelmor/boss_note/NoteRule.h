#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelmor {

class PaymentData;

/// One condition on a visit. Content names its kind, which is one of those in NoteRules.h.
class NoteRule : public Engine::Tracked {
public:
    // For authoring: the kinds by the names that an author picks them by, such as "Plate Number".
    /// None for a name that is not in the list.
    static std::shared_ptr<NoteRule> CreateRule(std::string_view ruleType);
    static std::vector<std::string_view> GetRuleTypeList();

    virtual bool IsMatch(const PaymentData& paymentData) const = 0;
};

}  // namespace Kelmor

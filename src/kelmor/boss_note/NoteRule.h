#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelmor {

class PaymentData;

/// One condition on a visit. Its kinds are in NoteRules.h.
class NoteRule : public Engine::Tracked {
public:
    /// A blank condition of the kind that authors know by that name, or none.
    static std::shared_ptr<NoteRule> CreateRule(std::string_view ruleType);
    static std::vector<std::string_view> GetRuleTypeList();

    virtual bool IsMatch(const PaymentData& paymentData) const = 0;
};

}  // namespace Kelmor

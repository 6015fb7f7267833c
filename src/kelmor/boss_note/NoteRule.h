#pragma once

#include "engine/core/Ref.h"

namespace Kelmor {

class PaymentData;

/// One condition on a visit. Content names its kind, which is one of those in NoteRules.h.
class NoteRule : public Engine::Tracked {
public:
    virtual bool IsMatch(const PaymentData& paymentData) const = 0;
};

}  // namespace Kelmor

#pragma once

#include <memory>

#include "playtest/bot/Clerk.h"

namespace Playtest {

/// Makes the right call on every car, honestly: any penalty that it gets is the game's fault.
class CarefulClerk : public Clerk {
public:
    using Clerk::Clerk;

private:
    bool ServeCar() override;
    bool Shop() override;

    bool LookOver();
    bool LetPay();
    bool OfferFlyer();
    bool CallConstable();

    std::shared_ptr<const Kelmor::PaymentData> lookedOver;
};

}  // namespace Playtest

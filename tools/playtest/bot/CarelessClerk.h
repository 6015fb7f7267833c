#pragma once

#include "playtest/bot/Clerk.h"

namespace Playtest {

/// Lets every car through unchecked, miscounts the change of some, and pockets a note of others once it has a wallet.
class CarelessClerk : public Clerk {
public:
    using Clerk::Clerk;

private:
    bool ServeCar() override;
    bool PocketNote();
};

}  // namespace Playtest

#pragma once

#include <string_view>

#include "engine/content/Asset.h"

namespace Orvex {

/// What the framework knows of a game's global balance asset: it has named profiles, of which one is active.
class BalanceConfigurationSO : public Engine::Asset {
public:
    /// An empty name means the default profile.
    virtual void ActivateConfiguration(std::string_view configurationName) = 0;
};

}  // namespace Orvex

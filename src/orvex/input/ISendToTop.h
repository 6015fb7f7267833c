#pragma once

#include "engine/core/Event.h"

namespace Orvex {

/// A window that can be brought to the front, as the key handlers inside it see it.
class ISendToTop {
public:
    Engine::Event<> onSendToTop;

protected:
    ~ISendToTop() = default;
};

}  // namespace Orvex

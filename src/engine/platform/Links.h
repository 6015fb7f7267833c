#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// Opens web pages in the user's browser. A service.
class Links {
public:
    /// Refuses, with a warning, anything but an http or https address. A headless application opens nothing.
    void Open(const std::string& url) const;

    /// Raised for every address that is not refused, also when headless.
    Event<const std::string&> onOpen;
};

}  // namespace Engine

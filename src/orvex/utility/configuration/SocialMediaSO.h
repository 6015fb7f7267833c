#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Engine {
class Object;
}

namespace Orvex {

/// A link that opens in the system's browser.
class SocialMediaSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<SocialMediaSO>& type);

    /// Whether this build offers it.
    bool IsActive() const;
    void OpenURL() const;
    /// Shows the object exactly when the link is offered.
    void SetObjectActive(Engine::Object& object) const;

private:
    bool isActive = false;
    bool isDemoOnly = false;
    std::string url;
};

}  // namespace Orvex

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvex {

/// Lets wired events clear the history of random draws, which nothing else ever does.
class RandomEngineHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomEngineHelper>& type);

    void ClearCache(const std::string& source) const;
    void ClearAllCache() const;
};

}  // namespace Orvex

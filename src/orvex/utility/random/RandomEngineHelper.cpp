/*
 * Offers two named actions that forward to RandomEngine; the component has no state of its own, so
 * clearing through one instance affects everything that draws under the same source.
 */
#include "orvex/utility/random/RandomEngineHelper.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Orvex {

ENGINE_REGISTER(RandomEngineHelper);

void RandomEngineHelper::Describe(Engine::Type<RandomEngineHelper>& type) {
    type.Action("ClearCache", &RandomEngineHelper::ClearCache)
        .Action("ClearAllCache", &RandomEngineHelper::ClearAllCache);
}

void RandomEngineHelper::ClearCache(const std::string& source) const {
    RandomEngine::ClearCache(source);
}

void RandomEngineHelper::ClearAllCache() const {
    RandomEngine::ClearAllCache();
}

}  // namespace Orvex

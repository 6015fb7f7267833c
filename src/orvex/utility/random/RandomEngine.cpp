/*
 * Stores the draw histories in one service, as a map from source to values in the order drawn.
 * Recording creates a source's entry; looking one up does not.
 */
#include "orvex/utility/random/RandomEngine.h"

#include <map>

#include "engine/core/Application.h"

namespace Orvex {

namespace {

struct Shared {
    // Held as std::any because draws of different types may share a source.
    std::map<std::string, std::vector<std::any>> lastSelectedValues;
};

auto& LastSelectedValues() {
    return Engine::Service<Shared>().lastSelectedValues;
}

}  // namespace

void RandomEngine::SetLastSelectedValue(const std::string& source, std::any value) {
    if (IsSourceValid(source)) LastSelectedValues()[source].push_back(std::move(value));
}

void RandomEngine::ClearCache(const std::string& source) {
    // The key stays, so IsSourceExists remains true, unlike after ClearAllCache.
    if (History* history = FindHistory(source)) history->clear();
}

void RandomEngine::ClearAllCache() {
    LastSelectedValues().clear();
}

RandomEngine::History* RandomEngine::FindHistory(const std::string& source) {
    const auto found = LastSelectedValues().find(source);
    // The pointer stays good while other keys are added, until ClearAllCache.
    return found == LastSelectedValues().end() ? nullptr : &found->second;
}

}  // namespace Orvex

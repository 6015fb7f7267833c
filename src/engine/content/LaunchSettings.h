#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace Engine {

/// Where the game begins, and the editions that it can be started as. A global asset.
class LaunchSettings : public Asset {
public:
    static void Describe(Type<LaunchSettings>& type);

    const std::string& FirstScene() const { return firstScene; }
    /// Makes that edition's asset the global one of its type. Throws for an unknown edition.
    void Choose(const std::string& configuration) const;

private:
    void CheckFirstScene(Findings& findings) const;

    std::string firstScene;
    std::map<std::string, Ref<Asset>> configurations;
};

}  // namespace Engine

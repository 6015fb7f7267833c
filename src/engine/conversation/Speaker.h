#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object stand for one actor in the lines of the runner above it.
class Speaker : public Component {
public:
    const std::string& ActorName() const { return actorName; }
    /// An empty name gives the part up.
    void SetActorName(std::string name);

private:
    std::string actorName;
};

}  // namespace Engine

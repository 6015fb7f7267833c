#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

/// Registers every `ComponentReferenceHelper` on and below its object, so that those which start inactive, and so are
/// not yet created, can be found too.
class ComponentReferenceAssigner : public Engine::Component {
public:
    void AutoAssignReferenceHelper() const;

protected:
    void OnCreated() override { AutoAssignReferenceHelper(); }
};

}  // namespace Orvex

#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class ComponentReferenceSO;

/// Registers its object on a `ComponentReferenceSO` from its creation to its destruction.
class ComponentReferenceHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<ComponentReferenceHelper>& type);

    /// Only once, so it does not take the asset back from an object that has registered since.
    void SetReferenceObject();
    void UnsetReferenceObject();

protected:
    void OnCreated() override { SetReferenceObject(); }
    void OnDestroyed() override { UnsetReferenceObject(); }

private:
    Engine::Ref<ComponentReferenceSO> componentReference;
    bool hasSetReferenceObject = false;
};

}  // namespace Orvex

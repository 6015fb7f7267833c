#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class DefaultLookupTableConfigSO;
class GlobalLookupTableSO;

/// Fills the registry of lookup tables when it is created. The tables stay there for the rest of the run.
class LookupTableLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<LookupTableLoader>& type);

    void AssignDatabaseToMainDatabaseSO() const;

protected:
    void OnCreated() override { AssignDatabaseToMainDatabaseSO(); }

private:
    Engine::Ref<GlobalLookupTableSO> globalLookupTableSO;
    Engine::Ref<DefaultLookupTableConfigSO> defaultLookupTableConfigSO;
};

}  // namespace Orvex

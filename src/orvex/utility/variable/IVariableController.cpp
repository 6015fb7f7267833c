/*
 * Gives access to one event that the controllers share and that carries the variable concerned.
 */
#include "orvex/utility/variable/IVariableController.h"

#include "engine/core/Application.h"

namespace Orvex {

namespace {

// Distinct from the `Shared` in VariableRuntimeController.cpp, as both sit in unnamed namespaces.
struct Shared {
    Engine::Event<VariableSO&> onValueAppliedInRuntime;
};

}  // namespace

Engine::Event<VariableSO&>& IVariableController::OnValueAppliedInRuntime() {
    return Engine::Service<Shared>().onValueAppliedInRuntime;
}

}  // namespace Orvex

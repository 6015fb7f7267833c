/*
 * Decides which animation a rig plays when one is asked for by name, and tells whether a given one
 * is current. The result may differ from the request, so callers must play the returned
 * animation's name rather than the name they asked for.
 */
#include "orvex/rig/RigAnimationChoice.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "engine/rig/RigDefinition.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

const Engine::RigAnimation* ChooseRigAnimation(const Engine::Rig& rig, std::string_view state,
                                               const Engine::RigAnimation* substitute) {
    const Engine::RigDefinition* definition = rig.Definition();
    if (!definition) return nullptr;
    if (const Engine::RigAnimation* wanted = definition->FindAnimation(state)) return wanted;

    DebugManager::Log(fmt::format("animation {} not found.", state), &rig);
    if (definition->Animations().empty()) {
        DebugManager::LogError("Animation state list is 0. Please check the skeleton data.", &rig);
        return nullptr;
    }
    // The early return above guarantees that there is something to pick from. A substitute from
    // the caller is used as it is, without a check that this definition has it.
    if (!substitute) substitute = &Engine::Random().Pick(definition->Animations());
    DebugManager::Log(fmt::format("setting anim state to {}", substitute->Name()), &rig);
    return substitute;
}

bool IsCurrentRigAnimation(const Engine::Rig& rig, std::string_view state) {
    return rig.CurrentAnimation() && rig.CurrentAnimation()->Name() == state;
}

}  // namespace Orvex

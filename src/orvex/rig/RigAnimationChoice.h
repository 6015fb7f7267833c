#pragma once

#include <string_view>

namespace Engine {
class Rig;
class RigAnimation;
}  // namespace Engine

namespace Orvex {

/// The animation to play on a rig when `state` is asked for: that one, else `substitute`, else any that it has. What
/// goes wrong is logged. None when the rig has no definition or no animations.
const Engine::RigAnimation* ChooseRigAnimation(const Engine::Rig& rig, std::string_view state,
                                               const Engine::RigAnimation* substitute = nullptr);

/// Whether `state` is the rig's current animation, even one that has finished.
bool IsCurrentRigAnimation(const Engine::Rig& rig, std::string_view state);

}  // namespace Orvex

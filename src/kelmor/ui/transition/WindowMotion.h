#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}  // namespace Engine

/// How a window grows out of a point and shrinks back into it. The point is the middle of `closedPlace`, on a canvas or
/// in the world; with none it is the world's origin.
namespace Kelmor::WindowMotion {

/// Puts the panel at the point at once, and returns the way back to where it was.
Engine::Tween GrowFrom(Engine::Transform& panel, const Engine::Transform* closedPlace, float duration,
                       Engine::Ease ease);
/// At its end the panel is back where it began, ready for the next opening.
Engine::Tween ShrinkInto(Engine::Transform& panel, const Engine::Transform* closedPlace, float duration,
                         Engine::Ease ease);

}  // namespace Kelmor::WindowMotion

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Orvex {
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

/// Where things fly to and from when they pass through the booth's window. With no driver, the screen's origin.
Engine::Vec2 GetDriverScreenPosition(const Engine::Ref<Orvex::ComponentReferenceSO>& driverReferenceSO);

}  // namespace Kelmor

/*
 * Projects the referenced transform's world position through the main camera; an unset reference,
 * a missing transform or a missing camera each gives (0, 0) rather than a failure.
 */
#include "kelmor/cashier/DriverPosition.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

Engine::Vec2 GetDriverScreenPosition(const Engine::Ref<Orvex::ComponentReferenceSO>& driverReferenceSO) {
    const auto* driver = driverReferenceSO ? driverReferenceSO->GetComponent<Engine::Transform>() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    return driver && camera ? camera->WorldToScreen(driver->WorldPosition()) : Engine::Vec2(0);
}

}  // namespace Kelmor

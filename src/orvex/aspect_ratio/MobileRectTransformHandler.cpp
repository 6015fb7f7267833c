/*
 * When the component starts on a mobile screen, it applies its inherited rectangle overrides to
 * its own transform; on other screens it does nothing to the rectangle.
 */
#include "orvex/aspect_ratio/MobileRectTransformHandler.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Orvex {

ENGINE_REGISTER(MobileRectTransformHandler);

void MobileRectTransformHandler::Describe(Engine::Type<MobileRectTransformHandler>& type) {
    DescribeFields(type);
}

void MobileRectTransformHandler::OnStarted() {
    if (Engine::Service<Engine::Screen>().IsMobile()) Apply(GetTransform());
}

}  // namespace Orvex

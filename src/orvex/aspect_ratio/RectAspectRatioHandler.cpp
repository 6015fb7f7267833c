/*
 * Registers the handler and exposes its two switches to content; a variant's description joins the
 * fields of the aspect-ratio base with those of the rectangle overrides.
 */
#include "orvex/aspect_ratio/RectAspectRatioHandler.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void RectTransformRatioConfig::Describe(Engine::Type<RectTransformRatioConfig>& type) {
    DescribeFields(type.Base<AspectRatioConfig>());
}

ENGINE_REGISTER(RectAspectRatioHandler);

void RectAspectRatioHandler::Describe(Engine::Type<RectAspectRatioHandler>& type) {
    type.Base<AspectRatioHandler>()
        .Field("isActive", &RectAspectRatioHandler::isActive)
        .Field("mobileOnly", &RectAspectRatioHandler::mobileOnly);
}

}  // namespace Orvex

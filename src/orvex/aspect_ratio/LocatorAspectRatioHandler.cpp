/*
 * Moves the object to the anchors, pivot and position of the variant that suits the screen. The
 * shared handler chooses the variant, and this code only describes its fields and applies them.
 * `ForceUpdateAspectRatio` is also offered as an action.
 */
#include "orvex/aspect_ratio/LocatorAspectRatioHandler.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Orvex {

void LocatorRatioConfig::Describe(Engine::Type<LocatorRatioConfig>& type) {
    type.Base<AspectRatioConfig>()
        .Field("anchoredPosition3D", &LocatorRatioConfig::anchoredPosition3D)
        .Field("anchorMin", &LocatorRatioConfig::anchorMin)
        .Field("anchorMax", &LocatorRatioConfig::anchorMax)
        .Field("pivot", &LocatorRatioConfig::pivot);
}

ENGINE_REGISTER(LocatorAspectRatioHandler);

void LocatorAspectRatioHandler::Describe(Engine::Type<LocatorAspectRatioHandler>& type) {
    type.Base<AspectRatioHandler>().Action("ForceUpdateAspectRatio",
                                           &LocatorAspectRatioHandler::ForceUpdateAspectRatio);
}

void LocatorAspectRatioHandler::Apply(const LocatorRatioConfig& variant) {
    Engine::Transform& rectTransform = GetTransform();
    rectTransform.SetAnchors(variant.anchorMin, variant.anchorMax);
    rectTransform.SetPivot(variant.pivot);
    // Set last, once the anchors and the pivot that an anchored position refers to are those of
    // the variant.
    rectTransform.SetAnchoredPosition(variant.anchoredPosition3D);
}

}  // namespace Orvex

/*
 * Makes a group of graphics hittable or not together, on the word of a bool channel and, at its
 * start, from the lamp's present state, so that an area appearing under a lit lamp needs no new
 * event.
 */
#include "kelmor/cashier/uv/UVDetectionArea.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"
#include "kelmor/cashier/uv/UVFlashLight.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

void UVDetectionArea::Describe(Engine::Type<UVDetectionArea>& type) {
    type.Required("onDetectionModeChannel", &UVDetectionArea::onDetectionModeChannel)
        .Required("detectionImage", &UVDetectionArea::detectionImage)
        .Field("extraDetections", &UVDetectionArea::extraDetections);
}

void UVDetectionArea::SetDetectionMode(bool isDetectionMode) {
    detectionImage->SetRaycastTarget(isDetectionMode);
    for (const auto& image : extraDetections) image->SetRaycastTarget(isDetectionMode);
}

void UVDetectionArea::OnCreated() {
    // The method is virtual, so this pointer reaches an override too, and a derived area needs no
    // listener of its own.
    onDetectionModeChannel->RegisterListener({this, &UVDetectionArea::SetDetectionMode});
}

void UVDetectionArea::OnStarted() {
    SetDetectionMode(UVFlashLight::IsActive());
}

void UVDetectionArea::OnDestroyed() {
    onDetectionModeChannel->RemoveListener({this, &UVDetectionArea::SetDetectionMode});
}

}  // namespace Kelmor

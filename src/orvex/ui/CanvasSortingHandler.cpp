/*
 * A request is passed to the canvas at once and also remembered, and the next enabling applies a
 * remembered true once more and then forgets it.
 */
#include "orvex/ui/CanvasSortingHandler.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"

namespace Orvex {

ENGINE_REGISTER(CanvasSortingHandler);

void CanvasSortingHandler::Describe(Engine::Type<CanvasSortingHandler>& type) {
    type.Field("needActive", &CanvasSortingHandler::needActive)
        .Action("SetActiveOverrideSorting", &CanvasSortingHandler::SetActiveOverrideSorting);
}

void CanvasSortingHandler::SetActiveOverrideSorting(bool active) {
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetOverrideSorting(active);
    needActive = active;
}

void CanvasSortingHandler::OnEnabled() {
    auto* canvas = GetComponent<Engine::Canvas>();
    // The canvas is tested first, so without one the request stays pending instead of being used
    // up.
    if (canvas && std::exchange(needActive, false)) canvas->SetOverrideSorting(true);
}

}  // namespace Orvex

/*
 * Sets its target objects active or inactive, or flips them. The channel's bool goes straight to
 * SetActiveTarget, from OnCreated until OnDestroyed; the toggles are reached by wired actions or
 * direct calls.
 */
#include "kelmor/utility/SceneObjectToggler.h"

#include "engine/reflect/Type.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(SceneObjectToggler);

void SceneObjectToggler::Describe(Engine::Type<SceneObjectToggler>& type) {
    type.Field("onToggleEvent", &SceneObjectToggler::onToggleEvent)
        .Field("targetObjects", &SceneObjectToggler::targetObjects)
        .Action("SetActiveTarget", &SceneObjectToggler::SetActiveTarget)
        .Action("ToggleActiveTargets", &SceneObjectToggler::ToggleActiveTargets)
        .Action("ToggleActiveSelf", &SceneObjectToggler::ToggleActiveSelf)
        .Action("ToggleActiveObject", &SceneObjectToggler::ToggleActiveObject);
}

void SceneObjectToggler::SetActiveTarget(bool active) const {
    for (const auto& target : targetObjects) {
        if (target) target->SetActive(active);
    }
}

void SceneObjectToggler::ToggleActiveTargets() const {
    for (const auto& target : targetObjects) {
        // Targets that are on, off and on become off, on and off. One that is listed twice is
        // flipped twice.
        if (target) ToggleActiveObject(*target);
    }
}

void SceneObjectToggler::OnCreated() {
    if (onToggleEvent) onToggleEvent->RegisterListener({this, &SceneObjectToggler::SetActiveTarget});
}

void SceneObjectToggler::OnDestroyed() {
    // Names the same object and method as the registration in OnCreated, so the two must change
    // together.
    if (onToggleEvent) onToggleEvent->RemoveListener({this, &SceneObjectToggler::SetActiveTarget});
}

}  // namespace Kelmor

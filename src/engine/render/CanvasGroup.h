#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets the pointer through its object and all below it, under a canvas or in the world. Nested groups
/// combine.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }

    /// Whether the groups at and above an object leave its controls unlocked.
    static bool AllowsInteraction(const Object& object);
    /// Raised when a change to any group may have changed that answer.
    static Event<CanvasGroup&>& OnInteractionChanged();

protected:
    void OnEnabled() override { AnnounceChange(); }
    void OnDisabled() override { AnnounceChange(); }

private:
    void AnnounceChange();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine

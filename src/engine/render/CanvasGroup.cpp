/*
 * Decides whether controls are unlocked by walking up from an object, and tells listeners when
 * that answer may differ. One event in a service is shared by all groups, so a listener has to ask
 * again for its own object.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {
namespace {

struct GroupEvents {
    Event<CanvasGroup&> onInteractionChanged;
};

}  // namespace

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Action("SetAlpha", &CanvasGroup::SetAlpha)
        .Action("SetInteractable", &CanvasGroup::SetInteractable)
        .Action("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::SetInteractable(bool isInteractable) {
    if (std::exchange(interactable, isInteractable) != isInteractable) OnInteractionChanged().Raise(*this);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        // A disabled group neither locks nor stops the walk.
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own lock: a group that ignores its parents still locks what is
        // below it, but a locked group further up no longer counts.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Event<CanvasGroup&>& CanvasGroup::OnInteractionChanged() {
    return Service<GroupEvents>().onInteractionChanged;
}

void CanvasGroup::AnnounceChange() {
    DrawList::Invalidate();
    OnInteractionChanged().Raise(*this);
}

}  // namespace Engine

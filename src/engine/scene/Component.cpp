/*
 * Leads a component through its life: created once, when its object is first active, then enabled
 * and disabled by turns. CatchUpOnHooks compares what the component has been told with how things
 * stand, and runs what is due. It is called after the switch or the object's activity changes.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/scene/ComponentUpdater.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::isEnabledSelf).Action("SetEnabled", &Component::SetEnabled);
}

std::string Component::Whereabouts() const {
    return (owningObject ? owningObject->Path() + '/' : "") + TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    isEnabledSelf = enabled;
    CatchUpOnHooks();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owningObject->IsActive()) {
        Log::Warning("a routine cannot start on an inactive object", this);
        return {};
    }
    // Set before the start, because the routine runs at once and may itself call StopAllRoutines.
    mayHaveRoutines = true;
    return Service<RoutineScheduler>().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    if (std::exchange(mayHaveRoutines, false)) Service<RoutineScheduler>().StopAllOf(*this);
}

void Component::CatchUpOnHooks() {
    if (lifeStage == Stage::Dormant && owningObject->IsActive()) {
        // A call from inside OnCreated finds this stage and returns. The outer call then goes on
        // and runs what is due by that time.
        lifeStage = Stage::Creating;
        RunHook(&Component::OnCreated);
        lifeStage = Stage::Created;
    }
    if (lifeStage != Stage::Created || isBetweenEnabledAndDisabled == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so that a component which disables itself in OnEnabled gets
    // its OnDisabled from the nested call.
    isBetweenEnabledAndDisabled = !isBetweenEnabledAndDisabled;
    if (isBetweenEnabledAndDisabled) Service<ComponentUpdater>().Enlist(*this);
    RunHook(isBetweenEnabledAndDisabled ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::RunHook(void (Component::*hook)()) {
    Log::Guard(this, [this, hook] { (this->*hook)(); });
}

// Components that were not created yet, or are destroyed, hear nothing.
void Component::Notify(void (Component::*hook)()) {
    if (lifeStage == Stage::Created) RunHook(hook);
}

Component& CloneComponent(const Component& original, Object* parent) {
    const auto& siblings = original.GetObject().Components();
    // A clone has its components in the same order, so the index finds the twin.
    const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
    return *original.GetObject().Clone(parent).Components()[index];
}

}  // namespace Engine

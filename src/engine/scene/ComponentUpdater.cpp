/*
 * Keeps a list of components for each frame hook and walks it in the matching phase. Two sets of
 * bits on the component steer this: the hooks it still wants and the lists it is on. A default
 * hook clears its wanted bit when it runs, and the component then drops off at the end of that
 * pass.
 */
#include "engine/scene/ComponentUpdater.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {

ComponentUpdater::ComponentUpdater() {
    App().During(FramePhase::Start).Add({this, &ComponentUpdater::Start});
    App().During(FramePhase::FixedUpdate).Add({this, &ComponentUpdater::FixedUpdate});
    App().During(FramePhase::Update).Add({this, [this] { Update(updating, &Component::OnUpdate); }});
    App().During(FramePhase::LateUpdate).Add({this, [this] { Update(lateUpdating, &Component::OnLateUpdate); }});
}

void ComponentUpdater::Enlist(Component& component) {
    for (List* list : {&starting, &fixedUpdating, &updating, &lateUpdating}) {
        // Wanted and not yet listed: with 15 wanted and 4 listed, 11 is left, so all lists but
        // that for updates take it. Enabling it again before it was dropped does not list it
        // twice.
        if (component.wantedFrameHooks & ~component.listedFrameHooks & list->hook) {
            component.listedFrameHooks |= list->hook;
            list->components.emplace_back(&component);
        }
    }
}

// Also starts what these hooks themselves enable.
void ComponentUpdater::Start() {
    // Goes by index and asks for the size each time, since a hook may enlist more and make the
    // vector move.
    for (size_t i = 0; i < starting.components.size(); ++i) {
        Component* component = starting.components[i].Get();
        if (!component) continue;
        // Cleared even for a component disabled in the meantime, so that it can be listed again
        // when enabled.
        component->listedFrameHooks &= ~Component::START;
        if (!component->isBetweenEnabledAndDisabled) continue;
        // From here on updates reach it, and enabling it again does not start it again.
        component->wantedFrameHooks &= ~Component::START;
        component->RunHook(&Component::OnStarted);
    }
    starting.components.clear();
}

void ComponentUpdater::FixedUpdate() {
    unsteppedTime += Time::Delta();
    // Runs as often as whole steps fit. With a step of 0.02 and 0.05 seconds gathered, it runs
    // twice and keeps 0.01 for the next frame.
    while (unsteppedTime >= Time::FIXED_STEP) {
        Update(fixedUpdating, &Component::OnFixedUpdate);
        unsteppedTime -= Time::FIXED_STEP;
    }
}

void ComponentUpdater::Update(List& list, void (Component::*hook)()) {
    // The count is fixed first, so what is enlisted during the walk waits for the next pass.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        // A component enabled after this frame's start phase is passed over until it has started.
        const bool hasStarted = component && !(component->wantedFrameHooks & Component::START);
        if (hasStarted && component->isBetweenEnabledAndDisabled) component->RunHook(hook);
    }
    DropIdle(list);
}

void ComponentUpdater::DropIdle(List& list) {
    std::erase_if(list.components, [&list](const Ref<Component>& component) {
        if (!component) return true;
        if (component->isBetweenEnabledAndDisabled && (component->wantedFrameHooks & list.hook)) return false;
        // Without this, Enlist would take it for listed and not add it when it is enabled again.
        component->listedFrameHooks &= ~list.hook;
        return true;
    });
}

}  // namespace Engine

/*
 * Forwards five life-cycle hooks, one to one, to wired events. It keeps no state of its own and
 * filters nothing, so an event is invoked as often as its hook is called.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Orvex {

/// Offers the hooks of an object's life as wired events.
class SceneObjectEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneObjectEvent>& type);

protected:
    // Creation feeds onAwakeEvent; onStartEvent waits for OnStarted().
    void OnCreated() override { onAwakeEvent.Invoke(); }
    void OnEnabled() override { onEnableEvent.Invoke(); }
    void OnStarted() override { onStartEvent.Invoke(); }
    void OnDisabled() override { onDisableEvent.Invoke(); }
    void OnDestroyed() override { onDestroyEvent.Invoke(); }

private:
    Engine::WiredEvent onAwakeEvent;
    Engine::WiredEvent onStartEvent;
    Engine::WiredEvent onDestroyEvent;
    Engine::WiredEvent onEnableEvent;
    Engine::WiredEvent onDisableEvent;
};

}  // namespace Orvex

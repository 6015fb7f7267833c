/*
 * Registers the component and lists its five wired events under their field names; the hooks that
 * invoke them are inline in the class.
 */
#include "orvex/utility/behaviour/SceneObjectEvent.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(SceneObjectEvent);

void SceneObjectEvent::Describe(Engine::Type<SceneObjectEvent>& type) {
    type.Field("onAwakeEvent", &SceneObjectEvent::onAwakeEvent)
        .Field("onStartEvent", &SceneObjectEvent::onStartEvent)
        .Field("onDestroyEvent", &SceneObjectEvent::onDestroyEvent)
        .Field("onEnableEvent", &SceneObjectEvent::onEnableEvent)
        .Field("onDisableEvent", &SceneObjectEvent::onDisableEvent);
}

}  // namespace Orvex

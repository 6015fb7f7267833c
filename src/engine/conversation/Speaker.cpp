/*
 * Tells the runner when the actor's name changes: the old name is withdrawn before the new one is
 * registered with this object's transform.
 */
#include "engine/conversation/Speaker.h"

#include "engine/conversation/ConversationRunner.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Speaker);

void Speaker::SetActorName(std::string name) {
    if (!actorName.empty()) ConversationRunner::Of(*this).UnregisterSpeaker(actorName);
    actorName = std::move(name);
    if (!actorName.empty()) ConversationRunner::Of(*this).RegisterSpeaker(actorName, GetTransform());
}

}  // namespace Engine

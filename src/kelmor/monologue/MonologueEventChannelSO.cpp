/*
 * Raises a monologue request first to the listeners that take its callback and then to the
 * inherited ones, and treats a missing monologue as over at once.
 */
#include "kelmor/monologue/MonologueEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(MonologueEventChannelSO);

void MonologueEventChannelSO::RaiseEvent(const MonologueSO* value, Engine::Callback<> callback) const {
    onCallbackEventRaised.Raise(value, std::move(callback));
    // The inherited overload, whose listeners never see the callback.
    RaiseEvent(value);
}

bool MonologueEventChannelSO::RaiseEventAutoResolve(const MonologueSO* value, Engine::Callback<> callback) const {
    if (value) {
        RaiseEvent(value, std::move(callback));
    } else {
        callback();
    }
    return value != nullptr;
}

}  // namespace Kelmor

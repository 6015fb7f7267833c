/*
 * Hands a loading-screen request to the registered listeners as it came, checking neither the
 * duration nor whether anyone listens.
 */
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(LoadingScreenEventChannelSO);

void LoadingScreenEventChannelSO::RaiseEvent(float duration, bool instantOffLoading,
                                             Engine::Callback<> callback) const {
    onParameterEventRaised.Raise(duration, instantOffLoading, std::move(callback));
}

}  // namespace Orvex

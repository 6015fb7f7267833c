#include "orvex/channel/FadeEventChannelSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

using Engine::Callback;
using Engine::Color;

ENGINE_REGISTER(FadeEventChannelSO);

void FadeEventChannelSO::Describe(Engine::Type<FadeEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>()
        .Action("FadeIn", [](FadeEventChannelSO& self, float duration) { self.FadeIn(duration); })
        .Action("FadeOut", [](FadeEventChannelSO& self, float duration) { self.FadeOut(duration); });
}

void FadeEventChannelSO::Fade(float duration, Color targetColor, Callback<> callback) const {
    if (OnEventRaised.IsEmpty()) {
        DebugManager::LogWarning("No listeners for " + Name() + " Event Channel", this);
        callback();
        return;
    }
    OnEventRaised.Raise(duration, targetColor, callback);
    RaiseEvent();
}

void FadeEventChannelSO::FadeIn(float duration, Callback<> callback) const {
    Fade(duration, Engine::CLEAR, std::move(callback));
}

void FadeEventChannelSO::FadeOut(float duration, Callback<> callback) const {
    Fade(duration, Engine::BLACK, std::move(callback));
}

void FadeEventChannelSO::FadeOutAndIn(float duration, Callback<> callback, Callback<> callbackAfterFade) const {
    FadeThrough(duration, Engine::BLACK, std::move(callback), std::move(callbackAfterFade));
}

void FadeEventChannelSO::FadeOutAndIn(float duration, Color targetColor, Callback<> callback,
                                      bool actionBetweenFade) const {
    if (actionBetweenFade) {
        FadeThrough(duration, targetColor, std::move(callback), {});
    } else {
        FadeThrough(duration, targetColor, {}, std::move(callback));
    }
}

void FadeEventChannelSO::FadeThrough(float duration, Color color, Callback<> between, Callback<> after) const {
    const auto fadeBack = [=, this] {
        between();
        Fade(duration, color.WithAlpha(0), after);
    };
    Fade(duration, color, {this, fadeBack});
}

}  // namespace Orvex

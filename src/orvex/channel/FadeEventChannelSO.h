#pragma once

#include "engine/core/Math.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// Requests to fade the screen. Durations are in seconds, and those of one fade.
class FadeEventChannelSO : public BaseEventChannelSO {
public:
    static void Describe(Engine::Type<FadeEventChannelSO>& type);

    /// Hands the request to the fade handlers. With none it warns and calls back at once, so nobody is left waiting.
    void Fade(float duration, Engine::Color targetColor, Engine::Callback<> callback = {}) const;
    /// To clear.
    void FadeIn(float duration, Engine::Callback<> callback = {}) const;
    /// To black.
    void FadeOut(float duration, Engine::Callback<> callback = {}) const;

    /// To black, `callback`, to clear, `callbackAfterFade`.
    void FadeOutAndIn(float duration, Engine::Callback<> callback, Engine::Callback<> callbackAfterFade = {}) const;
    /// To the colour and back, calling back between the two fades or after them.
    void FadeOutAndIn(float duration, Engine::Color targetColor, Engine::Callback<> callback,
                      bool actionBetweenFade) const;

    /// The fade handlers, which add and remove themselves. Each gets the duration, the target colour, and the callback
    /// to call when its fade has finished.
    Engine::Event<float, Engine::Color, Engine::Callback<>> OnEventRaised;

private:
    void FadeThrough(float duration, Engine::Color color, Engine::Callback<> between, Engine::Callback<> after) const;
};

}  // namespace Orvex

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orvex {

class FadeEventChannelSO;

/// Serves the fade channel by tinting an image that covers the screen. Fades to black nest: only the outermost one, and
/// the fade back that matches it, are seen.
class UIFadeController : public Engine::Component {
public:
    static constexpr Engine::Color FADE_IN_COLOR = Engine::CLEAR;
    static constexpr Engine::Color FADE_OUT_COLOR = Engine::BLACK;

    static void Describe(Engine::Type<UIFadeController>& type);

    /// A request that changes nothing calls back at once. Any other first completes the fade in progress.
    void InitiateFade(float duration, Engine::Color desiredColor, Engine::Callback<> callback);
    void FadeIn(float duration) { InitiateFade(duration, FADE_IN_COLOR, nullptr); }
    void FadeOut(float duration) { InitiateFade(duration, FADE_OUT_COLOR, nullptr); }
    /// Whether its image darkens the screen at all: a fade is under way or done.
    bool DarkensScreen() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Counts the request, and tells whether the screen must change.
    bool CheckFadeQueue(Engine::Color desiredColor);

    Engine::Ref<FadeEventChannelSO> fadeChannelSO;
    Engine::Ref<Engine::Image> imageComponent;

    int fadeOutCount = 0;
    Engine::Tween activeTween;
};

}  // namespace Orvex

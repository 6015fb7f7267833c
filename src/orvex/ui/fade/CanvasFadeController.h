#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {

/// Fades a canvas group in and out, in scaled time. A fade of no duration happens inside the call.
class CanvasFadeController : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasFadeController>& type);

    void FadeIn(float duration, Engine::Callback<> callback = {}) const { Fade(1, duration, std::move(callback)); }
    void FadeOut(float duration, Engine::Callback<> callback = {}) const { Fade(0, duration, std::move(callback)); }
    /// Out, `callbackOnFade`, in, `callbackAfterFade`.
    void FadeInOut(float duration, Engine::Callback<> callbackOnFade, Engine::Callback<> callbackAfterFade) const;
    /// Stops the fades in progress where they stand, without their callbacks.
    void CancelFades() const;

private:
    void Fade(float alpha, float duration, Engine::Callback<> callback) const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Orvex

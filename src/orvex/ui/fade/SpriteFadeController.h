#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Orvex {

/// Fades a picture in the world, and others along with it, in scaled time.
class SpriteFadeController : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteFadeController>& type);

    void FadeIn(float duration, Engine::Callback<> callback = {}) { Fade(1, duration, std::move(callback)); }
    void FadeOut(float duration, Engine::Callback<> callback = {}) { Fade(0, duration, std::move(callback)); }
    /// Out, `callbackOnFade`, in, `callbackAfterFade`.
    void FadeInOut(float duration, Engine::Callback<> callbackOnFade, Engine::Callback<> callbackAfterFade);

    /// The main picture's alpha before the last fade, or at the last `UpdateOriginalAlpha`.
    float OriginalAlpha() const { return originalAlpha; }
    void UpdateOriginalAlpha();

private:
    void Fade(float alpha, float duration, Engine::Callback<> callback);

    Engine::Ref<Engine::Graphic> spriteRenderer;
    std::vector<Engine::Ref<Engine::Graphic>> extraRenderers;
    float originalAlpha = 0;
    bool hasSetOriginalAlpha = false;  // Keeps a fade from recording it.
};

}  // namespace Orvex

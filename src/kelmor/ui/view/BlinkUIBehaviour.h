#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Kelmor {

/// Draws the eye to something, by running its blink animation and showing its blink objects.
class BlinkUIBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<BlinkUIBehaviour>& type);

    /// Whether it is meant to blink, even while it is held back.
    bool OnBlink() const { return onBlink; }

    void StartBlink();
    void StopBlink();
    void UpdateState() const { ShowBlink(onBlink); }
    /// Holds the blink back until `TryEnableBehaviour`.
    void DisableBehaviour() const { ShowBlink(false); }
    void TryEnableBehaviour() const { UpdateState(); }

private:
    void ShowBlink(bool isShown) const;

    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::Object>> blinkObjects;
    bool onBlink = false;
};

}  // namespace Kelmor

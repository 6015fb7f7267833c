#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "kelmor/ui/transition/WindowTransitionController.h"

namespace Orvex {
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

/// Grows the panel that it is on out of a point, and shrinks it back in. It also plays while the game is paused.
class PopUpWindowTransitionController : public WindowTransitionController {
public:
    static void Describe(Engine::Type<PopUpWindowTransitionController>& type);

    void PlayOpenTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    void PlayCloseTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    /// Jumps to the end, and reports it.
    void ForceStopTransition() override;

private:
    const Engine::Transform* GetClosedPlace() const;
    void Run(const Engine::Tween& motion, const Engine::Callback<>& onEnd, const Engine::WiredEvent& endEvent);

    float openTransitionDuration = 0.5f;  // seconds
    Engine::Ease openEaseType = Engine::Ease::OutSine;
    float closeTransitionDuration = 0.5f;  // seconds
    Engine::Ease closeEaseType = Engine::Ease::OutSine;
    bool useComponentReference = false;
    Engine::Ref<Engine::Transform> defaultClosedWorldPosition;
    Engine::Ref<Orvex::ComponentReferenceSO> defaultClosedWorldPositionReference;
    Engine::WiredEvent onOpenAnimationStart, onCloseAnimationStart, onOpenAnimationEnd, onCloseAnimationEnd;

    Engine::Tween runningSequence;
};

}  // namespace Kelmor

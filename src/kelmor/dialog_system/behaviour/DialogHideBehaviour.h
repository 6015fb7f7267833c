#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Orvex {
class BoolEventChannelSO;
}

namespace Kelmor {

class AnimatorWindowTransitionController;

/// Puts the dialogue panel away, so that the picture behind it can be seen, and brings it back.
class DialogHideBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogHideBehaviour>& type);

    void HideDialogPanel();
    void ShowDialogPanel();
    /// These stretch the animation to so many seconds.
    void HideDialogPanel(float duration);
    void ShowDialogPanel(float duration);

protected:
    void OnCreated() override;

private:
    void FinishShowing();

    float hideDuration = 0.5f;  // Seconds that the animation takes by itself.
    Engine::Ref<Engine::Button> hideButton;
    Engine::Ref<Engine::Button> showButton;
    Engine::Ref<AnimatorWindowTransitionController> animatorTransitionController;
    Engine::Ref<Orvex::BoolEventChannelSO> toggleShowDialogPanel;  // Raised with true when the panel hides.

    bool isHidden = false;  // From the end of one animation to the end of the other.
};

}  // namespace Kelmor

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class ContinueButton;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}

namespace Kelmor {

class DialogEventCatcherBehaviour;

/// Hurries through the lines. Choices and the last line are always left to the player.
class DialogSkipBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogSkipBehaviour>& type);

    /// Also hides the button.
    void StopDialogSkip();
    /// Makes it ready to skip again.
    void SetButtonActive();

protected:
    void OnEnabled() override { SetListening(true); }
    void OnDisabled() override { SetListening(false); }

private:
    void SetListening(bool listens);
    void StartDialogSkip();
    void HideButton();
    void SetSkipping(bool isSkipping);
    Engine::Routine Skip();

    Engine::Ref<DialogEventCatcherBehaviour> dialogEventCatcher;
    Engine::Ref<Engine::ContinueButton> continueButton;
    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<Orvex::BoolEventChannelSO> onDialogSkipChannel;

    Engine::RoutineHandle skipRoutine;
};

}  // namespace Kelmor

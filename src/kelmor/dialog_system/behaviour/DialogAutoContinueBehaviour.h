#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class ContinueButton;
class LineTypewriter;
class Toggle;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}

namespace Kelmor {

class DialogEventCatcherBehaviour;

/// Moves on by itself a while after each line is complete, except from the last. Every conversation starts from the
/// player's setting, and the toggle changes only that conversation.
class DialogAutoContinueBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogAutoContinueBehaviour>& type);

    /// Seconds. The settings manager's, where there is one.
    float GetAutoContinueDelay() const;
    void SetAutoContinueDelay(float delay) { autoContinueDelay = delay; }
    void TogglePauseResume(bool pause);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void EnableAutoContinue();
    void DisableAutoContinue();
    void PauseAutoContinue();
    void ResumeAutoContinue();
    void OnToggleValueChanged(bool isActive);
    void OnConversationLine();

    void StartAutoContinue();
    void StopAutoContinue();
    Engine::Routine AutoContinue();

    Engine::Ref<DialogEventCatcherBehaviour> dialogEventCatcherBehaviour;
    Engine::Ref<Orvex::BoolEventChannelSO> skipDialogChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> toggleHideDialogPanelChannel;
    Engine::Ref<Engine::Toggle> autoContinueToggle;
    Engine::Ref<Engine::LineTypewriter> typewriterEffect;
    Engine::Ref<Engine::ContinueButton> continueButton;
    float autoContinueDelay = 0.5f;

    bool isEnabled = false;
    bool isAutoContinue = false;
    bool isPause = false;
    std::optional<Engine::RoutineHandle> autoContinueRoutine;  // Held even once it has ended, until the next stop.
};

}  // namespace Kelmor

#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {

class GameSceneDataSO;
class IWindow;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;

/// The opening scene: the choice of language on a first run, the demo's card in a demo, the disclaimer, and then the
/// request for the next scene.
class DisclaimerSequence : public Engine::Component {
public:
    /// The preference that tells, by being there, that a language has been chosen.
    static constexpr const char* HAS_SELECT_LANGUAGE = "SELECT LANGUAGE";

    static void Describe(Engine::Type<DisclaimerSequence>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void TryOpenLanguageWindow();
    void PlaySequence(bool useDelay);
    Engine::Sequence CreateSequence(Engine::CanvasGroup& card) const;
    void FinishSequence() const;

    // In seconds.
    float waitBeforeStart = 1;
    float fadeDuration = 0.5f;
    float holdDuration = 2;

    Engine::Ref<IWindow> languageSelectWindow;
    Engine::Ref<Engine::CanvasGroup> demoThankYouCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> disclaimerCanvasGroup;
    Engine::Ref<GameSceneDataSO> nextGameScene;
    Engine::Ref<SceneDataEventChannelSO> onSceneReadyChannel;
    Engine::Ref<SceneLoadRequestEventChannelSO> sceneLoadRequestChannel;
    Engine::WiredEvent onFinishSequenceEvent;
    bool forceShowWindow = false;
    bool showDelayAfterWindow = false;
};

}  // namespace Orvex

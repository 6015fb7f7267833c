#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Rig;
class Text;
}  // namespace Engine

namespace Orvex {
class FadeEventChannelSO;
}

namespace Kelmor {

/// The title card that announces each day, between two fades.
class StartDayAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<StartDayAnimation>& type);

    /// Calls back once the card has gone, while the screen is still dark.
    void PlayTransition(int day, Engine::Callback<> onFinished);

private:
    void StartTransition();
    void FinishTransition();
    void HideTitle();

    Engine::Ref<Engine::Object> canvas;
    Engine::Ref<Engine::Text> dayText;
    Engine::Ref<Engine::Rig> skeletonGraphic;
    std::string animationName;
    float animationDuration = 2;  // Seconds.
    Engine::Ref<Orvex::FadeEventChannelSO> fadeEventChannelSO;

    Engine::Callback<> callback;
};

}  // namespace Kelmor

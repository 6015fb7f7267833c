#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class BoolEventChannelSO;
class CanvasFadeController;

/// Shows the loading panel, with or without its background. The panel stays behind its siblings, the fader among them,
/// until the wait has lasted long enough to be worth telling of.
class UILoadingScreenController : public Engine::Component {
public:
    static void Describe(Engine::Type<UILoadingScreenController>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void DisplayLoading(bool showLoading);
    void DisplayLoadingWithoutBackground(bool showLoading);
    void ShowLoadingIndicator();
    void HideLoadingIndicator();
    void CancelFadeOut() const;

    Engine::Ref<BoolEventChannelSO> loadingScreenChannelSO;
    Engine::Ref<BoolEventChannelSO> loadingScreenWithoutBackgroundChannelSO;
    Engine::Ref<Engine::Object> loadingScreen;
    Engine::Ref<Engine::Object> backgroundLoadingScreen;
    float minimalTimeToShowLoadingScreen = 0.5f;  // seconds
    bool fadeOutWhenDisable = false;              // Only without the background.
    float fadeOutDuration = 0.5f;                 // seconds
    Engine::Ref<CanvasFadeController> canvasFadeController;

    Engine::RoutineHandle showLoadingRoutine;
};

}  // namespace Orvex

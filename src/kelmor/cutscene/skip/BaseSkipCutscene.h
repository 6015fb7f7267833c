#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/value/Timer.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelmor {

class CutsceneBaseEntry;

/// What the two ways of skipping a cutscene share: an indicator that, with `autoHide`, shows only while the player is
/// touching something.
class BaseSkipCutscene : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseSkipCutscene>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsWaitingForSkip() const { return isCutscenePlaying && !isHoldTimeReachDuration; }

    Engine::Ref<CutsceneBaseEntry> cutsceneBaseEntry;
    Engine::WiredEvent onSkipEvent;
    Orvex::Timer idleTimer{1};
    bool isHoldTimeReachDuration = false;

private:
    Engine::Routine ShowIndicatorOnInput();
    void FadeIndicator(bool shows);

    bool autoHide = false;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    bool isCutscenePlaying = false;
    bool isIndicatorShown = false;
};

}  // namespace Kelmor

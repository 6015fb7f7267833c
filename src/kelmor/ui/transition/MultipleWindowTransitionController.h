#pragma once

#include <vector>

#include "kelmor/ui/transition/WindowTransitionController.h"

namespace Kelmor {

/// Runs several transitions together. It starts when the last of them has, and ends when the last has ended; but it is
/// free for another request as soon as it has started.
class MultipleWindowTransitionController : public WindowTransitionController {
public:
    static void Describe(Engine::Type<MultipleWindowTransitionController>& type);

    void PlayOpenTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    void PlayCloseTransitionAnimation(Engine::Callback<> onStart, Engine::Callback<> onEnd) override;
    /// It cannot be stopped.
    void ForceStopTransition() override {}

private:
    using PlayOperation = void (WindowTransitionController::*)(Engine::Callback<>, Engine::Callback<>);

    void PlayAll(PlayOperation play, Engine::Callback<> onStart, Engine::Callback<> onEnd);
    void CheckStart() { CountDown(startedTransitionCount, startTransitionCallback); }
    void CheckEnd() { CountDown(endedTransitionCount, endTransitionCallback); }
    void CountDown(int& remaining, const Engine::Callback<>& callback);

    std::vector<Engine::Ref<WindowTransitionController>> windowTransitionList;

    int startedTransitionCount = 0;  // Both count down.
    int endedTransitionCount = 0;
    Engine::Callback<> startTransitionCallback;
    Engine::Callback<> endTransitionCallback;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "kelmor/ui/transition/TweenData.h"
#include "orvex/ui/IAnimation.h"

namespace Kelmor {

/// Plays a list of authored steps, all at once or one after another.
class TweenAnimation : public Orvex::IAnimation {
public:
    static void Describe(Engine::Type<TweenAnimation>& type);

    bool IsInAnimation() const { return isInAnimation; }
    /// It has steps, and is not playing them already.
    bool CanPlay() const { return !isInAnimation && !animationList.empty(); }

    /// Dropped, callback and all, unless it can play.
    void PlayAnimation(Engine::Callback<> callback = {}) override;
    /// Where it stands, without calling back.
    void StopAnimation();
    /// Jumps to the end of its last step, and calls back.
    void ForceFinishAnimation() override;

private:
    void PlayParalelAnimation(const Engine::Callback<>& callback);
    void PlaySequenceAnimation(size_t index, const Engine::Callback<>& callback);
    Engine::Sequence NewSequence();
    void Finish(const Engine::Callback<>& callback);

    bool ignoreTimeScale = true;
    bool parallel = true;
    std::vector<TweenData> animationList;
    Engine::WiredEvent onAnimationStart;

    Engine::Tween runningSequence;
    bool isInAnimation = false;
    int playCount = 0;  // Tells one playing from the next, which its callback may begin.
};

}  // namespace Kelmor

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "orvex/rig/RigDisplay.h"

namespace Engine {
class Rig;
}  // namespace Engine

namespace Orvex {

class RigCharacterSkin;

/// A character whose rig plays its own animations, one request at a time. It can also fade, and blink between two base
/// skins.
class RigAnimationDisplay : public RigDisplay {
public:
    static void Describe(Engine::Type<RigAnimationDisplay>& type);

    /// While the rig is inactive it only keeps the recipe.
    void SetCharacterSkin(std::shared_ptr<RigCharacterSkin> skin) override;
    /// Also drops a request in progress.
    void ForceRebuild() override;

    /// Dropped, callback and all, during another request. A loop calls back at the end of every round.
    void StartAnimation(std::string_view state, Engine::Callback<> callback = {}, bool isLoop = false);
    /// Re-initialises the rig, which goes back to its initial skin. With nothing to play it calls back at once.
    void ForceStartAnimation(std::string_view state, Engine::Callback<> callback = {}, bool isLoop = false);

    void SetActiveRig(bool isActive);
    bool IsActiveRig() const;

    void SetAlpha(float alpha);
    float GetAlpha() const;
    Engine::Tween TweenFade(float targetAlpha, float fadeTime);

    void StartBlink();
    /// The skin that is on stays on.
    void StopBlink() { blinkRoutine.Stop(); }

    /// While it is true, `StartBlink` does nothing.
    bool disableBlinkRoutine = false;

protected:
    Engine::Ref<Engine::Rig> skeletonAnimation;

private:
    void BeginRequest(Engine::Callback<> callback);
    void FinishRequest();
    Engine::Routine Blink();

    std::string normalSkin;
    std::string blinkSkin;
    float normalHoldTime = 0.2f;  // seconds
    float blinkHoldTime = 0.3f;   // seconds

    bool isPlayingAnimation = false;
    Engine::Callback<> onFinishAnimation;
    Engine::RoutineHandle blinkRoutine;
};

}  // namespace Orvex

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Orvex {
class BaseEventChannelSO;
class ComponentReferenceSO;
class RigAnimationDisplay;
}  // namespace Orvex

namespace Kelmor {

class MaraTollBoothObject;

/// The pose that Mara strikes at the end of a shift. It stands in for her seated figure until the next morning.
class MaraVictoryPoseObject : public Engine::Component {
public:
    static void Describe(Engine::Type<MaraVictoryPoseObject>& type);

    /// With no name a pose is drawn. A request made during another is dropped, callback and all.
    void PlayAnimation(Engine::Callback<> callback, std::string victoryAnimation);
    void HideVictoryAnimation();

    bool CanPlayAnimation() const { return canPlayAnimation; }
    /// A request made while this is off waits for it, and then draws its pose.
    void SetCanPlayAnimation(bool canPlay);

    /// Never the last pose, if there is another. Empty when there are none.
    std::string GetRandomAnimation() const;

private:
    void OnCreated() override;

    void StrikePose();
    void OnFinishAnimation();
    void FinishAnimation();
    MaraTollBoothObject* FindSeatedMara() const;

    Engine::Ref<Orvex::BaseEventChannelSO> onDayPrepareChannel;
    Engine::Ref<Orvex::ComponentReferenceSO> maraSittingReferenceSO;
    Engine::Ref<Orvex::RigAnimationDisplay> rigAnimationDisplay;
    std::vector<std::string> randomAnimationList;
    float fadeDuration = 0.5f;  // seconds
    Engine::Ease fadeEase = Engine::DEFAULT_EASE;
    float waitAfterAnimation = 0.5f;  // seconds
    Engine::Ref<Orvex::BaseEventChannelSO> onAnimationStartChannel, onAnimationFinishChannel, onAnimationHideChannel;

    std::string currentAnimationName;
    Engine::Callback<> onAnimationFinish;
    bool isPlaying = false;
    bool canPlayAnimation = true;
    bool havePendingAnimation = false;
};

}  // namespace Kelmor

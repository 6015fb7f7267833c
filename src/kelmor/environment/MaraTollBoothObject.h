#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
}

namespace Orvex {
class BoolEventChannelSO;
class RigAnimatorDisplay;
class RigCharacterSkin;
}  // namespace Orvex

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
class RigInteractableObject;

/// Mara in her chair. She coughs now and then, and fades out while another pose takes her place.
class MaraTollBoothObject : public Engine::Component {
public:
    static void Describe(Engine::Type<MaraTollBoothObject>& type);

    /// Counts only while she is shown.
    void SetInteractable(bool isActive);

    // She counts as shown or hidden from when the fade starts to play. Each fade ends the one before it.
    Engine::Tween TweenShowMaraObject(float duration) { return Fade(false, duration); }
    Engine::Tween TweenHideMaraObject(float duration) { return Fade(true, duration); }
    void ShowMaraObject(float duration) { TweenShowMaraObject(duration); }
    void HideMaraObject(float duration) { TweenHideMaraObject(duration); }
    bool IsHidden() const { return isHidden; }

    void SetCoughingChance(const DaySO* daySO);
    void SetCoughingChance(float chance) { chanceCoughing = chance; }
    void TryPlayCoughingAnimation();
    void PlayCoughingAnimation() { ChangeAnimation(coughingParameter); }

    void ChangeAnimation(std::string_view animationParameter);
    void ChangeExpression(std::string expression);
    void PreventChangeExpression(float duration);
    /// Undoes the last `ChangeExpression`. If somebody else has changed her face since, she goes back to "Idle".
    void ResetExpression();
    /// For authoring.
    void ShowPreviewSkin();

private:
    void OnCreated() override;
    Engine::Tween Fade(bool hide, float duration);
    void SetHidden(bool hidden);

    Engine::Ref<RigInteractableObject> rigInteractableObject;
    Engine::Ref<Orvex::RigAnimatorDisplay> rigAnimationDisplay;
    Engine::Ref<Engine::Animator> rigAnimator;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveChannel;
    Engine::Ref<DayEventChannelSO> onDayStartChannel;
    float chanceCoughing = 0.5f;
    float delayAnimation = 0.5f;  // Seconds before a cough.
    std::string coughingParameter = "Coughing";
    std::shared_ptr<Orvex::RigCharacterSkin> defaultSkin;
    std::string defaultExpression;
    Engine::WiredEvent onShowMaraObject, onHideMaraObject;

    Engine::Tween fade;
    bool isInteractableActive = true;
    bool isHidden = false;
    std::string lastExpression = "Idle";
    std::string currentExpression = "Idle";
};

}  // namespace Kelmor

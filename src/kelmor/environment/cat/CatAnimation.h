#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/environment/cat/CatAnimationSetting.h"
#include "orvex/utility/value/Timer.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
class BoolVariableSO;
class ComponentReferenceSO;
class FloatVariableSO;
class IntEventChannelSO;
class IntVariableSO;
class VariableSO;
}  // namespace Orvex

namespace Kelmor {

class CashSO;
class MaraTollBoothObject;
class MonologueEventChannelSO;
class MonologueSO;
class RigInteractableObject;

/// How found money of one denomination looks.
struct CatCashSettings {
    static void Describe(Engine::Type<CatCashSettings>& type);

    bool IsMatchCash(const CashSO* cash) const { return cashSO == cash; }

    Engine::Ref<CashSO> cashSO;
    Engine::Ref<Engine::Sprite> normalSprite, selectedSprite;
};

/// The booth's cat. She waits outside each morning, perhaps with money, and comes in when she is petted.
///
///     outside -> petting -> feeding, once a day, or something idle -> asleep on the desk or the lap
///     asleep  -> petting at a click, or something idle after a quiet while
class CatAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<CatAnimation>& type);

    /// Puts her outside, whatever she was doing. `callback` runs when the first petting is over.
    void Initialize(Engine::Callback<> callback = {}, bool disableBlink = true);
    /// Draws whether she has found money today.
    void InitializeCatMoney();
    void PlayPettingAnimation();
    void MoveCatFromLap();
    void SetInteractable(bool isActive);

    // How Mara takes notice, for the animations' wired events. The first two give way to a conversation.
    void ChangeMaraAnimation(std::string_view animationParameter);
    void PreventMaraChangeExpression(float duration);
    void ResetMaraExpression();

private:
    enum class Fade { Slow, Instant };

    void OnCreated() override;
    void OnUpdate() override { UpdateIdleTimer(); }
    void UpdateBowlState(Orvex::VariableSO& variable);
    void UpdateCatState(Orvex::VariableSO& variable);

    // Her doings, one at a time.
    void BeginAnimation();
    void CancelAnimation();
    void FinishPettingAnimation();
    void EndPetting(float maraFadeDuration);
    void PlayFeedingAnimation();
    void FinishFeedingAnimation();
    void PlayRandomIdleAnimation();
    void FallAsleep();
    void RandomizeCatInside();
    void FadeInBowl();

    void GetCatMoney();
    void RaiseCatMoneyChance();

    void StartIdleTimer();
    void StopIdleTimer() { idleTime.Stop(); }
    void UpdateIdleTimer();

    RigInteractableObject& GetInsideInteractable() const;
    bool IsCatSleepingInside() const;
    void SetRigInteractable(RigInteractableObject& cat, bool isActive, bool isClickable, Fade fade);
    static void SetRigInteractableBlink(RigInteractableObject& cat, bool isDisabled);
    MaraTollBoothObject& SeatedMara();

    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel, onAnimationStartChannel, onAnimationFinishChannel;
    std::vector<Engine::Ref<Orvex::BaseEventChannelSO>> catMoveFromLapChannel;
    Engine::Ref<Orvex::ComponentReferenceSO> maraSittingReferenceSO;
    Engine::Ref<Orvex::BoolVariableSO> isCatExistVariable;
    Engine::Ref<RigInteractableObject> outsideCatInteractable, insideCatInteractable, lapCatInteractable;
    float fadeDuration = 1.25f;  // seconds
    float lapCatChance = 0.5f;
    CatAnimationSetting pettingAnimation, feedingAnimation;
    std::vector<CatAnimationSetting> randomIdleAnimations;
    bool playRandomAnimationOnIdle = true;
    Orvex::Timer idleTime{90};

    // Food.
    Engine::Ref<Orvex::IntVariableSO> catFoodVariable;  // Portions in stock.
    Engine::Ref<Engine::Image> bowlRenderer;
    Engine::Ref<Engine::Sprite> emptyBowlSprite, fullBowlSprite;

    // Money.
    Engine::Ref<Orvex::BaseEventChannelSO> initializeCatMoneyChannel;
    Engine::Ref<Orvex::FloatVariableSO> catCashChanceVariable;
    Engine::Ref<Orvex::IntEventChannelSO> onTakeCatMoneyChannel;
    Engine::Ref<MonologueEventChannelSO> playCatMoneyMonologueChannel;
    std::vector<Engine::Ref<MonologueSO>> catMoneyMonologueList;
    std::vector<CatCashSettings> cashSettings;
    Engine::Ref<Engine::Image> moneyRenderer, moneySelectedRenderer, animateMoneyRenderer;
    CashUIAnimationParameters cashToMaraParameter = CashUIAnimationParameters::ShrinkingAway();
    Engine::Ref<Orvex::ComponentReferenceSO> cashTargetReferenceSO;  // Without it the money flies to Mara.

    Engine::Ref<MaraTollBoothObject> maraTollBooth;
    Engine::Ref<CashSO> catGetCash;  // Found, and not yet handed over.
    Engine::Callback<> onFinishFirstTimePettingAnimation;
    Engine::Tween pettingFadeTween, feedingFadeTween, idleFadeTween;
    std::map<const RigInteractableObject*, Engine::Tween> catFadeTweens;
    bool isFirstTimePettingAnimationPlaying = false;  // The next petting is the first of the day.
    bool isInteractable = true;
    bool isSleepingOnLap = false;
    bool onAnimation = false;
    bool isPetting = false;
    bool hasGiveFood = false;
    bool haveFood = false;
    bool haveBowl = false;
};

}  // namespace Kelmor

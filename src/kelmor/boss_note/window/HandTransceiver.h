#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Keyframes.h"
#include "engine/tween/Tween.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Animator;
class Button;
class Image;
class PointerTrigger;
class Text;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The handset that slides out from behind the memo. Holding its button calls the constable for the driver at the
/// barrier; letting go early lets the call drain away.
class HandTransceiver : public Engine::Component {
public:
    static void Describe(Engine::Type<HandTransceiver>& type);

    /// The two places are siblings of its own object.
    void Initialize(const Engine::Transform& openPlace, const Engine::Transform& closePlace);

    // A request that arrives while it slides is dropped.
    void Open() { StartSlide(true); }
    void Close() { StartSlide(false); }
    void ToggleOpen() { StartSlide(!isOpened); }
    /// Closes it when it is up; one lying down is left alone, without the sound of being put down.
    void PutDown() {
        if (isOpened) Close();
    }
    void CloseNoTransition();

    // A call can be made from when a car reaches the barrier until its fate is decided.
    void EnableDetainButton();
    /// Once it has opened, for a car that arrived while it was shut.
    void TryEnableDetainButton();
    void DisableDetainButton();
    /// Completes the call at once.
    void StartDetain();
    /// Forgets any call, and allows no other for this car.
    void ResetState();

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void StartSlide(bool open);
    Engine::Routine Slide(bool open);
    void FinishClosing();

    void OnOutcome();
    void UpdateHoldTime();
    void SetCallProgress(float normalizedValue);
    void UpdateStateText(bool calling);
    void RefreshStateText();
    void CheckCallCanComplete(Engine::Findings& findings) const;

    Engine::Ref<Engine::Button> detainButton;
    Engine::Ref<Engine::PointerTrigger> detainButtonEventTrigger;
    Engine::Ref<Engine::Image> callProgressFillImage;
    Engine::Ref<Engine::Text> htStateText;
    Orvex::LocTextHelper idleStateKey, callingStateKey;
    float holdDuration = 1.5f;  // seconds
    float decayRate = 1;        // Seconds of holding lost in each second that the button is up.
    Engine::Curve fillCurve;    // From the share of the hold to the progress. It must end at 1.

    Engine::Ref<Engine::Animator> antenaAnimator;
    float transitionDuration = 0.3f;  // seconds
    Engine::Ease transitionEase = Engine::Ease::OutSine;
    Engine::WiredEvent onHTStartOpenEvent, onHTStartCloseEvent, onHTOpenedEvent, onHTClosedEvent;

    Engine::Ref<Orvex::BaseEventChannelSO> onClickDetainChannel, onCarReachBoothChannel;
    std::vector<Engine::Ref<Orvex::BaseEventChannelSO>> outcomeChannels;  // The car is accepted, turned back or held.

    Engine::Ref<const Engine::Transform> openPosition, closePosition;
    Engine::RoutineHandle transition;
    Engine::Tween move;
    bool isOpened = false;

    bool isEnabled = false;
    bool isHoldingButton = false;
    bool isCalling = false;
    float currentHoldTime = 0;
};

}  // namespace Kelmor

/*
 * Plays a victory pose in place of the seated Mara. PlayAnimation accepts one request at a time
 * and either strikes the pose or holds the request until SetCanPlayAnimation allows it. When the
 * animation ends, and after an optional wait, the caller is told; the pose itself stays up until
 * the next day is prepared, which brings the seated Mara back.
 */
#include "kelmor/environment/MaraVictoryPoseObject.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "kelmor/environment/MaraTollBoothObject.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/rig/RigAnimationDisplay.h"
#include "orvex/utility/Utils.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

ENGINE_REGISTER(MaraVictoryPoseObject);

void MaraVictoryPoseObject::Describe(Engine::Type<MaraVictoryPoseObject>& type) {
    using Self = MaraVictoryPoseObject;
    type.Required("onDayPrepareChannel", &Self::onDayPrepareChannel)
        .Required("maraSittingReferenceSO", &Self::maraSittingReferenceSO)
        .Required("rigAnimationDisplay", &Self::rigAnimationDisplay)
        .Field("randomAnimationList", &Self::randomAnimationList)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("fadeEase", &Self::fadeEase)
        .Field("waitAfterAnimation", &Self::waitAfterAnimation)
        .Required("onAnimationStartChannel", &Self::onAnimationStartChannel)
        .Required("onAnimationFinishChannel", &Self::onAnimationFinishChannel)
        .Required("onAnimationHideChannel", &Self::onAnimationHideChannel)
        .Action("SetCanPlayAnimation", &Self::SetCanPlayAnimation);
}

void MaraVictoryPoseObject::OnCreated() {
    onDayPrepareChannel->RegisterListener({this, &MaraVictoryPoseObject::HideVictoryAnimation});
}

void MaraVictoryPoseObject::PlayAnimation(Engine::Callback<> callback, std::string victoryAnimation) {
    // A request made while another is playing or held is ignored, and its callback is not kept.
    if (isPlaying) return;
    onAnimationFinish = std::move(callback);
    isPlaying = true;
    // A held request still counts as playing, which keeps later ones out.
    havePendingAnimation = !canPlayAnimation;
    if (havePendingAnimation) return;

    currentAnimationName = victoryAnimation.empty() ? GetRandomAnimation() : std::move(victoryAnimation);
    // The name is empty only if none was given and the list has none. Finishing at once means the
    // caller still gets its callback, though no start was announced.
    if (currentAnimationName.empty()) return FinishAnimation();
    StrikePose();
}

void MaraVictoryPoseObject::StrikePose() {
    rigAnimationDisplay->SetActiveRig(true);
    rigAnimationDisplay->ForceStartAnimation(currentAnimationName, {this, &MaraVictoryPoseObject::OnFinishAnimation});
    // The pose starts invisible and fades in while the seated Mara fades out with the same
    // duration and easing, so the two cross over.
    rigAnimationDisplay->SetAlpha(0);
    rigAnimationDisplay->TweenFade(1, fadeDuration).SetEase(fadeEase);
    if (MaraTollBoothObject* seated = FindSeatedMara()) seated->TweenHideMaraObject(fadeDuration).SetEase(fadeEase);
    onAnimationStartChannel->RaiseEvent();
}

// Clears a held request as well, without calling its callback.
void MaraVictoryPoseObject::HideVictoryAnimation() {
    isPlaying = false;
    havePendingAnimation = false;
    if (rigAnimationDisplay->IsActiveRig()) {
        rigAnimationDisplay->SetAlpha(0);
        rigAnimationDisplay->SetActiveRig(false);
    }
    // A duration of zero, so she is back without a visible fade.
    if (MaraTollBoothObject* seated = FindSeatedMara()) seated->ShowMaraObject(0);
    onAnimationHideChannel->RaiseEvent();
}

void MaraVictoryPoseObject::SetCanPlayAnimation(bool canPlay) {
    canPlayAnimation = canPlay;
    if (!canPlay || !havePendingAnimation) return;
    // Released first, or PlayAnimation would reject the held request as a second one.
    isPlaying = false;
    PlayAnimation(onAnimationFinish, "");
}

std::string MaraVictoryPoseObject::GetRandomAnimation() const {
    if (randomAnimationList.empty()) return {};
    std::vector<std::string> others = randomAnimationList;
    // Avoids the same pose twice running: with A, B and C in the list and B played last, the draw
    // is between A and C. If B is all there is, B plays again.
    std::erase(others, currentAnimationName);
    return others.empty() ? currentAnimationName : Engine::Random().Pick(others);
}

void MaraVictoryPoseObject::OnFinishAnimation() {
    if (waitAfterAnimation <= 0) return FinishAnimation();
    StartRoutine(Orvex::Utils::WaitRoutine(waitAfterAnimation, {this, &MaraVictoryPoseObject::FinishAnimation}));
}

void MaraVictoryPoseObject::FinishAnimation() {
    // Cleared before the callback, which therefore finds this object no longer playing. The
    // channel follows last.
    isPlaying = false;
    onAnimationFinish();
    onAnimationFinishChannel->RaiseEvent();
}

// Looked up on each use, and callers must allow for null.
MaraTollBoothObject* MaraVictoryPoseObject::FindSeatedMara() const {
    return maraSittingReferenceSO->GetComponent<MaraTollBoothObject>();
}

}  // namespace Kelmor

/*
 * Plays the highlight of something that can be tapped and passes its start and end on to other
 * channels. TriggerHighlight may be called directly, wired in content or reached through an
 * optional channel, and it makes the same mode check in each case. OnHighlightStart and
 * OnHighlightEnd are offered as actions for content to wire, and nothing here calls them.
 */
#include "kelmor/offense/inspection/OffenseHolderHighlightController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseHolderHighlightController);

void OffenseHolderHighlightController::Describe(Engine::Type<OffenseHolderHighlightController>& type) {
    using Self = OffenseHolderHighlightController;
    type.Required("animator", &Self::animator)
        .Field("checkingType", &Self::checkingType)
        .Field("triggerHighlightChannel", &Self::triggerHighlightChannel)
        .Field("onStartHighlightChannels", &Self::onStartHighlightChannels)
        .Field("onFinishHighlightChannels", &Self::onFinishHighlightChannels)
        .Action("TriggerHighlight", &Self::TriggerHighlight)
        .Action("OnHighlightStart", &Self::OnHighlightStart)
        .Action("OnHighlightEnd", &Self::OnHighlightEnd);
}

void OffenseHolderHighlightController::TriggerHighlight() {
    // A trigger that comes outside the wanted modes is dropped, not kept, so it does not play when
    // such a mode starts later.
    if (OffenseManager::IsCheckingModeActive(checkingType))
        Orvex::AnimatorUtils::TriggerParameter(animator, "Highlight");
}

void OffenseHolderHighlightController::StopAnimation() {
    // There is no mode check here: the holder calls this as it leaves inspection, when the check
    // could fail. The animator needs a state of this name.
    Orvex::AnimatorUtils::PlayState(animator, "None");
}

void OffenseHolderHighlightController::OnHighlightStart() const {
    for (const auto& channel : onStartHighlightChannels) channel->RaiseEvent();
}

void OffenseHolderHighlightController::OnHighlightEnd() const {
    for (const auto& channel : onFinishHighlightChannels) channel->RaiseEvent();
}

void OffenseHolderHighlightController::OnCreated() {
    // The channel is optional; without it the highlight still answers direct calls and wired
    // actions.
    if (!triggerHighlightChannel) return;
    triggerHighlightChannel->RegisterListener({this, &OffenseHolderHighlightController::TriggerHighlight});
}

void OffenseHolderHighlightController::OnDestroyed() {
    // Mirrors the test in OnCreated, since with no channel nothing was registered.
    if (!triggerHighlightChannel) return;
    triggerHighlightChannel->RemoveListener({this, &OffenseHolderHighlightController::TriggerHighlight});
}

}  // namespace Kelmor

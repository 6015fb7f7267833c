/*
 * Runs the opening cards once the scene-ready channel is raised: the language window first if it
 * is needed, then the card sequence, then the request for the next scene. Each step after the
 * first is started by a callback handed to the one before, so a window that never calls back holds
 * up the rest.
 */
#include "orvex/scene_management/DisclaimerSequence.h"

#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/ui/IWindow.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Orvex {

using namespace Engine;

ENGINE_REGISTER(DisclaimerSequence);

void DisclaimerSequence::Describe(Type<DisclaimerSequence>& type) {
    using Self = DisclaimerSequence;
    type.Field("waitBeforeStart", &Self::waitBeforeStart)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("holdDuration", &Self::holdDuration)
        .Required("languageSelectWindow", &Self::languageSelectWindow)
        .Required("demoThankYouCanvasGroup", &Self::demoThankYouCanvasGroup)
        .Required("disclaimerCanvasGroup", &Self::disclaimerCanvasGroup)
        .Required("nextGameScene", &Self::nextGameScene)
        .Required("onSceneReadyChannel", &Self::onSceneReadyChannel)
        .Required("sceneLoadRequestChannel", &Self::sceneLoadRequestChannel)
        .Field("onFinishSequenceEvent", &Self::onFinishSequenceEvent)
        .Field("forceShowWindow", &Self::forceShowWindow)
        .Field("showDelayAfterWindow", &Self::showDelayAfterWindow);
}

void DisclaimerSequence::OnCreated() {
    // Both cards must start invisible; outside a demo nothing else touches the demo card, so it
    // would stay on screen.
    demoThankYouCanvasGroup->SetAlpha(0);
    disclaimerCanvasGroup->SetAlpha(0);
    onSceneReadyChannel->RegisterListener(Callback<>(this, &DisclaimerSequence::TryOpenLanguageWindow));
}

void DisclaimerSequence::OnDestroyed() {
    onSceneReadyChannel->RemoveListener(Callback<>(this, &DisclaimerSequence::TryOpenLanguageWindow));
}

void DisclaimerSequence::TryOpenLanguageWindow() {
    // Only the presence of the key counts, not its value, and forceShowWindow opens the window
    // even when the key is there.
    if (Service<Preferences>().HasKey(HAS_SELECT_LANGUAGE) && !forceShowWindow) return PlaySequence(true);
    languageSelectWindow->OpenWindow({this, [this] { PlaySequence(showDelayAfterWindow); }}, nullptr, true);
}

void DisclaimerSequence::PlaySequence(bool useDelay) {
    // Set on both paths before the cards play, so it does not depend on the sequence reaching its
    // end.
    Service<Preferences>().SetInt(HAS_SELECT_LANGUAGE, 1);
    const Sequence sequence = Tweens::NewSequence();
    // With the default durations a card takes 0.5 + 2 + 0.5 = 3 seconds, so a delayed demo run
    // lasts 1 + 3 + 3 = 7 and a delayed ordinary one 4.
    if (useDelay) sequence.AppendInterval(waitBeforeStart);
    if (StartGameConfigurationSO::IsDemoMode()) sequence.Append(CreateSequence(*demoThankYouCanvasGroup));
    sequence.Append(CreateSequence(*disclaimerCanvasGroup)).OnComplete({this, &DisclaimerSequence::FinishSequence});
}

Sequence DisclaimerSequence::CreateSequence(CanvasGroup& card) const {
    return Tweens::NewSequence()
        .Append(Tweens::Fade(card, 1, fadeDuration))
        .AppendInterval(holdDuration)
        .Append(Tweens::Fade(card, 0, fadeDuration));
}

void DisclaimerSequence::FinishSequence() const {
    onFinishSequenceEvent.Invoke();
    sceneLoadRequestChannel->RaiseEvent({.scene = nextGameScene});
}

}  // namespace Orvex

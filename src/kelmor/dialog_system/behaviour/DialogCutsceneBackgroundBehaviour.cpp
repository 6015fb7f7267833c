/*
 * Swaps the picture behind a dialogue for a cutscene when a channel asks for one. The request
 * picks one of three ways: an immediate swap on the first line, a cross-fade when a cutscene is
 * already up, or a fade through black otherwise. Each way ends in ShowCutscene, which instantiates
 * the prefab and records it in cutsceneEntry. Closing the dialogue panel destroys the cutscenes
 * and brings the object actors back.
 */
#include "kelmor/dialog_system/behaviour/DialogCutsceneBackgroundBehaviour.h"

#include "engine/audio/AudioClip.h"
#include "engine/conversation/database/Conversation.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/dialog_system/DialogUI.h"
#include "kelmor/dialog_system/actor/DialogActorController.h"
#include "kelmor/dialog_system/behaviour/DialogEventCatcherBehaviour.h"
#include "kelmor/dialog_system/behaviour/DialogHideBehaviour.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"

namespace Kelmor {
namespace {

using Self = DialogCutsceneBackgroundBehaviour;

}  // namespace

ENGINE_REGISTER(DialogCutsceneBackgroundBehaviour);

void DialogCutsceneBackgroundBehaviour::Describe(Engine::Type<Self>& type) {
    type.Field("changeSoundtrack", &Self::changeSoundtrack)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("delayShowDialogBox", &Self::delayShowDialogBox)
        .Field("crossFadeDuration", &Self::crossFadeDuration)
        .Required("backgroundDialogParent", &Self::backgroundDialogParent)
        .Required("backgroundCutsceneParent", &Self::backgroundCutsceneParent)
        .Required("extraBlackBackground", &Self::extraBlackBackground)
        .Required("dialogUI", &Self::dialogUI)
        .Required("actorController", &Self::actorController)
        .Field("dialogHideBehaviour", &Self::dialogHideBehaviour)
        .Required("dialogEventCatcherBehaviour", &Self::dialogEventCatcherBehaviour)
        .Required("changeCutsceneBackgroundChannel", &Self::changeCutsceneBackgroundChannel)
        .Field("musicPlayerEventChannel", &Self::musicPlayerEventChannel)
        .Required("fadeEventChannel", &Self::fadeEventChannel)
        .Field("onPrepareChangeBackground", &Self::onPrepareChangeBackground)
        .Field("onChangeBackgroundToCutscene", &Self::onChangeBackgroundToCutscene)
        .Action("DestoryBackgroundCutscene", &Self::DestoryBackgroundCutscene);
}

void DialogCutsceneBackgroundBehaviour::OnCreated() {
    changeCutsceneBackgroundChannel->RegisterListener({this, &Self::ChangeBackgroundToCutscene});
    // Undoes on closing what ShowCutscene did: the cutscene goes, and the actors that it switched
    // off return.
    dialogUI->onFinishClosePanel.AddListener({this, &Self::DestoryBackgroundCutscene});
    dialogUI->onFinishClosePanel.AddListener({this, &Self::MakeAllObjectActorsVisibile});
}

void DialogCutsceneBackgroundBehaviour::OnDestroyed() {
    changeCutsceneBackgroundChannel->RemoveListener({this, &Self::ChangeBackgroundToCutscene});
}

// A conversation starts behind a fade, but a cutscene that it changes to later cross-fades in sight.
void DialogCutsceneBackgroundBehaviour::OnConversationStart(const Engine::Conversation& conversation) {
    // Searches the calls wired to each entry for those that go to the cutscene channel and
    // prepares their pictures ahead of the request. Scene arguments that are not cutscenes are
    // passed over.
    for (const Engine::ConversationEntry& entry : conversation.entries) {
        for (const Engine::WiredCalls& calls : entry.onExecute) {
            for (const auto* scene :
                 calls.ArgumentsTo<Engine::Ref<Orvex::GameSceneDataSO>>(*changeCutsceneBackgroundChannel)) {
                if (const auto* cutscene = dynamic_cast<const CutsceneSO*>(scene->Get())) cutscene->PreparePictures();
            }
        }
    }
}

void DialogCutsceneBackgroundBehaviour::DestoryBackgroundCutscene() {
    // Searches the children instead of using cutsceneEntry, because during a cross-fade the
    // outgoing entry is still there too. Inactive ones are included.
    const auto entries =
        backgroundCutsceneParent->GetComponentsInChildren<CutsceneBaseEntry>(Engine::Search::IncludeInactive);
    for (CutsceneBaseEntry* entry : entries) entry->GetObject().Destroy();
    // Must not keep pointing to a destroyed entry, or the next request would choose CrossFade and
    // use it.
    cutsceneEntry = nullptr;
    extraBlackBackground->SetEnabled(false);
}

void DialogCutsceneBackgroundBehaviour::ChangeBackgroundToCutscene(
    const Engine::Ref<Orvex::GameSceneDataSO>& sceneData) {
    auto* cutscene = dynamic_cast<CutsceneSO*>(sceneData.Get());
    // Other scenes sent through the channel are ignored, before any state changes or event fires.
    if (!cutscene) return;
    cutsceneSO = cutscene;
    onPrepareChangeBackground.Invoke();
    if (dialogEventCatcherBehaviour->IsFirstLine()) {
        // Clears what is left from earlier, since ShowCutscene only adds an entry and removes
        // none.
        DestoryBackgroundCutscene();
        ShowCutscene();
    } else if (cutsceneEntry) {
        CrossFade();
    } else {
        FadeThroughBlack();
    }
}

void DialogCutsceneBackgroundBehaviour::CrossFade() {
    // Taken before ShowCutscene, which overwrites cutsceneEntry with the new instance.
    CutsceneBaseEntry& previous = *cutsceneEntry;
    ShowCutscene();
    // Makes the new entry transparent at once, so that the next call fades it in from 0 to 1 while
    // the old one goes to 0 over the same time.
    cutsceneEntry->DoFade(0, 0, nullptr);
    cutsceneEntry->DoFade(1, crossFadeDuration, nullptr);
    previous.DoFade(0, crossFadeDuration, {&previous, [&previous] { previous.GetObject().Destroy(); }});
}

void DialogCutsceneBackgroundBehaviour::FadeThroughBlack() {
    // The conversation stays paused until the whole fade is over, not just until the screen is
    // black. DialogAutoContinueBehaviour also waits for this pause to end before it presses the
    // button.
    HoldConversation(true);
    if (dialogHideBehaviour) dialogHideBehaviour->HideDialogPanel(fadeDuration);
    // ChangeOnBlack swaps the pictures between the two halves of the fade, when the swap cannot be
    // seen.
    fadeEventChannel->FadeOutAndIn(fadeDuration, {this, &Self::ChangeOnBlack},
                                   {this, [this] { HoldConversation(false); }});
}

void DialogCutsceneBackgroundBehaviour::ChangeOnBlack() {
    DestoryBackgroundCutscene();
    // Another request may have ended the conversation meanwhile, and nothing would take the cutscene down again.
    if (Engine::ConversationRunner::Of(*this).IsPaused()) ShowCutscene();
    if (!dialogHideBehaviour) return;
    // Brings back the panel that FadeThroughBlack hid, delayShowDialogBox after the swap and not
    // after the fade.
    Engine::Tweens::After(delayShowDialogBox, {this, [this] { dialogHideBehaviour->ShowDialogPanel(fadeDuration); }});
}

void DialogCutsceneBackgroundBehaviour::HoldConversation(bool holds) {
    Engine::ConversationRunner::Of(*this).SetPaused(holds);
    // While the conversation is held, the canvas group above the cutscene does not block raycasts.
    // Without such a group, only the pause applies.
    if (auto* layer = backgroundCutsceneParent->GetComponentInParents<Engine::CanvasGroup>()) {
        layer->SetBlocksRaycasts(!holds);
    }
}

void DialogCutsceneBackgroundBehaviour::ShowCutscene() {
    // Overwrites the member without destroying the former entry. Callers must have removed that
    // one already, or kept a reference to it as CrossFade does.
    cutsceneEntry = &cutsceneSO->cutscenePrefab.Instantiate(backgroundCutsceneParent.Get());
    // The layers come on first, as an entry cannot start its routines while it is inactive.
    backgroundDialogParent->SetActive(true);
    // Needs to precede PlayCutscene, for the reason given above.
    backgroundCutsceneParent->SetActive(true);
    cutsceneEntry->PlayCutscene(nullptr, *cutsceneSO);
    actorController->SetActiveAllObjectActors(false);
    // Optional: the music changes only if the flag is set and a player channel is assigned.
    if (changeSoundtrack && musicPlayerEventChannel) musicPlayerEventChannel->RaiseEvent(cutsceneSO->musicTrack, false);
    onChangeBackgroundToCutscene.Invoke();
    // Stays on until DestoryBackgroundCutscene switches it off.
    extraBlackBackground->SetEnabled(true);
}

void DialogCutsceneBackgroundBehaviour::MakeAllObjectActorsVisibile() {
    actorController->SetActiveAllObjectActors(true);
}

}  // namespace Kelmor

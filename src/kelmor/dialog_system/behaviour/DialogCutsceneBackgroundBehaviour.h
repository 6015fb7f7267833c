#pragma once

#include "engine/conversation/ConversationRunner.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Orvex {
class FadeEventChannelSO;
class GameSceneDataSO;
class MusicPlayerEventChannelSO;
class SceneDataEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CutsceneBaseEntry;
class CutsceneSO;
class DialogActorController;
class DialogEventCatcherBehaviour;
class DialogHideBehaviour;
class DialogUI;

/// Plays a cutscene behind the conversation, in place of the portraits, until the conversation has closed. Before the
/// first line it comes at once; later through black, or by a cross-fade from the cutscene before.
class DialogCutsceneBackgroundBehaviour : public Engine::Component, public Engine::ConversationObserver {
public:
    static void Describe(Engine::Type<DialogCutsceneBackgroundBehaviour>& type);

    void DestoryBackgroundCutscene();

    /// Sends the pictures of every cutscene that the conversation may put behind it.
    void OnConversationStart(const Engine::Conversation& conversation) override;
    void OnConversationLine(const Engine::SpokenLine& /*line*/) override {}
    void OnConversationEnd() override {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ChangeBackgroundToCutscene(const Engine::Ref<Orvex::GameSceneDataSO>& sceneData);
    void CrossFade();
    void FadeThroughBlack();
    void ChangeOnBlack();
    void HoldConversation(bool holds);
    void ShowCutscene();
    void MakeAllObjectActorsVisibile();

    bool changeSoundtrack = true;
    float fadeDuration = 0.5f;  // These three are seconds.
    float delayShowDialogBox = 0.1f;
    float crossFadeDuration = 0.5f;
    Engine::Ref<Engine::Object> backgroundDialogParent;
    Engine::Ref<Engine::Object> backgroundCutsceneParent;
    Engine::Ref<Engine::Image> extraBlackBackground;
    Engine::Ref<DialogUI> dialogUI;
    Engine::Ref<DialogActorController> actorController;
    Engine::Ref<DialogHideBehaviour> dialogHideBehaviour;
    Engine::Ref<DialogEventCatcherBehaviour> dialogEventCatcherBehaviour;
    Engine::Ref<Orvex::SceneDataEventChannelSO> changeCutsceneBackgroundChannel;
    Engine::Ref<Orvex::MusicPlayerEventChannelSO> musicPlayerEventChannel;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeEventChannel;
    Engine::WiredEvent onPrepareChangeBackground;
    Engine::WiredEvent onChangeBackgroundToCutscene;

    Engine::Ref<CutsceneSO> cutsceneSO;
    Engine::Ref<CutsceneBaseEntry> cutsceneEntry;
};

}  // namespace Kelmor

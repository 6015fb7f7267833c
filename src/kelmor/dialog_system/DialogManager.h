#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "kelmor/dialog_system/request/DialogData.h"

namespace Engine {
class CanvasGroup;
class ConversationRunner;
class DialogueTranslator;
}  // namespace Engine

namespace Orvex {
class FadeEventChannelSO;
class VariableSO;
}  // namespace Orvex

namespace Kelmor {

class DialogConfigurationSO;
class DialogEventChannelSO;
class DialogUI;

/// Plays requested conversations full screen, with the runner on its object. While it exists, scripts see the game's
/// variables, so the balloons need one in their scene too.
class DialogManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogManager>& type);

    /// Ends any earlier request first. Both callbacks always run, also for a title that does not exist.
    void PlayDialog(const DialogData& data, Engine::Callback<> onEnd, Engine::Callback<> onStart,
                    bool useFullscreenCanvas);
    /// From a request until its end callback.
    bool IsBusy() const { return stage != Stage::Idle; }

    static bool IsSkippingDialogue();
    static void SetSkippingDialogue(bool isSkipping);
    static void UpdateDialogueLuaVariable(const Orvex::VariableSO& variableSO);

    // What scripts call. An actor is a name or an id.
    void Show(const std::string& actor, const std::string& position);
    void Hide(const std::string& actor);
    void Swap(const std::string& actorOld, const std::string& actorNew);
    void SetAnimation(const std::string& actor, const std::string& animation);
    void HideActorName();

    // For trying conversations out.
    void PlayEditorPreviewDialog() { PlayDialog(previewDialog, nullptr, nullptr, false); }
    void TestPlayConversation(const std::string& conversation);
    /// Whether it exists and one of its possible first entries is open.
    static bool IsConversationValid(const std::string& conversationID);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    enum class Stage { Idle, Preparing, Playing };

    void RegisterCustomFunction();
    void UnregisterCustomFunction();
    void PrepareConversation(const DialogData& data, Engine::Callback<> onEnd, Engine::Callback<> onStart);
    void PlayConversation(const DialogData& data, unsigned request);
    void EndEarlierRequests();
    void EndOfConversation();
    Engine::ConversationRunner& Runner() const;

    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Ref<Engine::DialogueTranslator> localizationBridge;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeChannel;
    Engine::Ref<DialogEventChannelSO> playDialogEventChannel;
    Engine::Ref<DialogEventChannelSO> finishDialogEventChannel;
    Engine::Ref<DialogUI> dialogUI;
    Engine::Ref<Engine::Object> blockerObject;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    DialogData previewDialog;

    Stage stage = Stage::Idle;
    unsigned currentRequest = 0;  // Goes up as each ends, so that the fade of an ended one starts nothing.
    Engine::Callback<> onConversationStart;
    Engine::Callback<> onConversationEnd;
    std::string currentConversation;
};

}  // namespace Kelmor

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/dialog_system/balloon/BalloonCast.h"
#include "kelmor/dialog_system/balloon/DialogBalloonEntry.h"
#include "kelmor/dialog_system/request/DialogData.h"
#include "kelmor/gameplay/configuration/DialogBalloonFeedback.h"

namespace Engine {
class DialogueTranslator;
struct Conversation;
struct ConversationEntry;
}  // namespace Engine

namespace Orvex {
class ComponentReferenceSO;
class StringEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DialogEntryEventChannelSO;
class DialogEventChannelSO;

/// An entry that the balloons have passed.
struct DialogRecord {
    bool operator==(const DialogRecord&) const = default;

    std::string conversationTitle;
    const Engine::ConversationEntry* dialogueEntry = nullptr;
};

/// Plays conversations in speech balloons at the booth. It walks their entries itself, and each line moves on after a
/// click or a wait. The cash desk's feedback may cut in; the speaker then bridges back and says the line again.
class DialogBalloonManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogBalloonManager>& type);
    static bool IsPlayingDialog();

    /// Finishes any conversation that is running first. Both callbacks always run.
    void PlayDialog(const DialogData& dialogData, Engine::Callback<> onEnd, Engine::Callback<> onStart,
                    bool useFullscreenCanvas);
    /// Completes the line that is being typed, or else moves on from it.
    void ProceedNextDialog();
    void FinishConversation();
    /// Makes a click anywhere proceed, until the conversation ends.
    void EnableFullscreenCanvas() { fullscreenCanvas->SetActive(true); }

    /// Does nothing for a situation without lines.
    void PlayFeedbackDialog(const std::string& messageType);
    void PlayFeedbackDialog(MessageType messageType);
    void ForceHideFeedbackDialog();

    /// Seconds for which a complete line stays.
    float GetWaitBalloonDuration() const;
    const std::vector<DialogRecord>& DialogRecords() const { return dialogRecords; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void GatherCast(const std::map<int, std::string>& actors);
    Orvex::RigDisplay* MaraRigDisplay() const;

    // The conversation. Anything that these call may finish it, or start another.
    Engine::Routine Walk(unsigned walk, Engine::Callback<> onStart);
    void PrepareConversation();
    bool TryShowDialogBalloon(const Engine::ConversationEntry& entry);
    Engine::Routine WaitForLine();
    /// Empty when the entry has none.
    std::string CurrentActor() const;

    // The feedback.
    void OnFeedback(const std::string& messageType) { PlayFeedbackDialog(messageType); }
    Engine::Routine PlayFeedback(std::vector<DialogBalloonFeedback> lines);
    Engine::Routine PlayFeedbackLine(DialogBalloonFeedback line);
    Engine::Routine BridgeBack();
    DialogBalloonFeedback GetBridgeDialog(const std::string& actor) const;
    void CloseFeedback();

    // The balloons.
    bool ShowBalloon(const std::string& actor, DialogBalloonEntry::TextSource text, Engine::Callback<> onClicked);
    Engine::Routine WaitUntilRead(const bool* isProceeded);
    void HideCurrentBalloon();
    void HideAllBalloons();

    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Ref<Engine::DialogueTranslator> translator;
    Engine::Ref<DialogEventChannelSO> playDialogEventChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onDialogStartChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onDialogEndChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onOpenGateChannel;
    Engine::Ref<DialogEntryEventChannelSO> onDialogEntryFinishChannel;
    Engine::Ref<Orvex::StringEventChannelSO> onFeedbackChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> enableFullscreenCanvasChannel;
    Engine::Ref<Engine::Object> canvasGroup;  // The layer that holds the balloons.
    Engine::Ref<Engine::Object> fullscreenCanvas;
    Engine::Ref<Engine::Button> fullScreenFastForwardButton;
    std::vector<DialogBallonSettings> dialogBallonSettings;
    Engine::Ref<Orvex::ComponentReferenceSO> maraRigDisplayReference;

    const Engine::Conversation* currentConversation = nullptr;
    const Engine::ConversationEntry* currentDialog = nullptr;
    Engine::Ref<DialogBalloonEntry> currentDialogBalloon;
    std::map<int, std::string> cacheActors;
    BalloonCast cast;
    std::vector<DialogRecord> dialogRecords;
    Engine::Callback<> onConversationEnd;

    Engine::RoutineHandle conversationRoutine, feedbackRoutine, bridgeRoutine;
    unsigned currentWalk = 0;  // Goes up as each begins and ends, so that one ended from within can tell.
    bool hasInitialized = false;
    bool keepActorState = false;
    bool isDialogActive = false;
    bool isProceedNextDialog = false;
    bool isFeedbackDialogActive = false;
    bool isProceedNextFeedback = false;
    bool isContinueDialogActive = false;  // The interrupted line is to be said again.
};

}  // namespace Kelmor

#pragma once

#include <string>
#include <vector>

#include "engine/conversation/view/ConversationView.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "kelmor/dialog_system/actor/DialogActor.h"

namespace Engine {
class Image;
}

namespace Orvex {
class FadeEventChannelSO;
}

namespace Kelmor {

class DialogActorController;

/// The stage of a full-screen conversation: its background, who stands where, and the way it opens and closes.
class DialogUI : public Engine::ConversationView {
public:
    static void Describe(Engine::Type<DialogUI>& type);
    /// Continue requests pass only while this is set.
    static bool& CanContinueDialogue();

    /// Binds a portrait to each actor. `endOfConversation` runs when it has closed again.
    void PrepareConversation(const std::string& conversationID, Engine::Sprite* background, DialogSkin skin,
                             Engine::Callback<> endOfConversation);
    void SetBackground(Engine::Sprite* background);
    void SetTypingSpeed(float speed);

    // These do nothing for an actor who is not in the conversation.
    void ShowActor(const std::string& actorId, DialogCharacterPosition position);
    void SwapActor(const std::string& actorOldId, const std::string& actorNewId);
    void HideActor(const std::string& actorId);
    void SetActorAnimation(const std::string& actor, const std::string& animation);
    /// For the next line only.
    void HideActorName() { isHideActorName = true; }

    void Open() override;
    void OnConversationLine(Engine::SpokenLine& subtitle) override;
    void OnContinue() override;
    /// Begins to close, which takes as long as the fades do.
    void CloseNow() override;
    bool IsClosing() const { return isClosing; }
    /// The last step of closing. Calling it early cuts the fades short.
    void CloseDialogueUI();

    Engine::WiredEvent onClosePanel;
    Engine::WiredEvent onFinishClosePanel;

private:
    std::vector<const Engine::DialogueRecord*> GetAllActorsInConversation(const std::string& conversationID) const;
    DialogSubtitlePanel& SendLinesTo(const DialogActor& actor, DialogCharacterPosition position);
    void OnShown(DialogActor& actor);
    Engine::Routine Close(unsigned closing);

    Engine::Ref<DialogActorController> actorController;
    Engine::Ref<DialogSubtitlePanel> leftSubtitle;
    Engine::Ref<DialogSubtitlePanel> rightSubtitle;
    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeEventChannel;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::CanvasGroup> dialogPanelCanvas;
    std::vector<Engine::Ref<Engine::Object>> hideObjectListWhenClose;

    Engine::Callback<> onCloseCallback;
    Engine::Tween panelFade;
    unsigned timesClosed = 0;  // Tells a closing that was cut short from the present one.
    bool isClosing = false;
    bool isHideActorName = false;
};

}  // namespace Kelmor

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class DialogueTranslator;
struct ConversationEntry;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}

namespace Kelmor {

class ChatLogDialogElement;
class DialogActorController;
class DialogCharacterSO;
class DialogConfigurationSO;
class DialogEntryEventChannelSO;

/// The lines that have been said, for reading back. The game is paused while it is open.
class ChatLogWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<ChatLogWindow>& type);

    void RecordDialogEntry(const Engine::ConversationEntry* entry);
    void ClearChatLog();

    /// As the database has it.
    const std::string& GetActorName(int actorID);
    const Engine::DialogueTranslator* Translator() const;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override;
    void OnCloseWindow() override;

private:
    bool BelongsOnTheLeft(const std::string& actorName) const;

    Engine::Ref<Engine::DialogueTranslator> translator;
    Engine::Ref<DialogConfigurationSO> dialogConfig;
    Engine::Ref<Engine::Object> contentParent;
    Engine::Template<ChatLogDialogElement> leftActorDialogPrefab;
    Engine::Template<ChatLogDialogElement> rightActorDialogPrefab;
    Engine::Ref<DialogCharacterSO> mainCharacterSO;
    bool useActorPosition = false;  // The side is that of the portrait, and not a matter of being Mara.
    Engine::Ref<DialogActorController> actorController;
    Engine::Ref<DialogEntryEventChannelSO> onDialogEntryFinishChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> clearChatLogChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> pauseGameChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> resumeGameChannel;
    Engine::WiredEvent onRecordLog;
    Engine::WiredEvent onClearLog;

    std::vector<Engine::Ref<ChatLogDialogElement>> dialogElementList;
    std::map<int, std::string> cachedActorName;
};

}  // namespace Kelmor

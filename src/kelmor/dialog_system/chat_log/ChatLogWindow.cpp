/*
 * Builds the chat log row by row as entries arrive on a channel, whether or not the window is
 * open. RecordDialogEntry chooses a side, creates the row from that side's prefab and keeps it in
 * dialogElementList until ClearChatLog destroys it. The rows in turn call GetActorName and
 * Translator whenever they write their text. Opening and closing the window only raise the pause
 * and resume channels.
 */
#include "kelmor/dialog_system/chat_log/ChatLogWindow.h"

#include "engine/reflect/Type.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/actor/DialogActorController.h"
#include "kelmor/dialog_system/chat_log/ChatLogDialogElement.h"
#include "kelmor/dialog_system/request/DialogEntryEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {
namespace {

constexpr std::string_view START_ENTRY_TEXT = Engine::Conversation::ROOT_TITLE;

}  // namespace

ENGINE_REGISTER(ChatLogWindow);

void ChatLogWindow::Describe(Engine::Type<ChatLogWindow>& type) {
    type.Base<BaseWindow>()
        .Field("translator", &ChatLogWindow::translator)
        .Required("dialogConfig", &ChatLogWindow::dialogConfig)
        .Required("contentParent", &ChatLogWindow::contentParent)
        .Required("leftActorDialogPrefab", &ChatLogWindow::leftActorDialogPrefab)
        .Required("rightActorDialogPrefab", &ChatLogWindow::rightActorDialogPrefab)
        .Required("mainCharacterSO", &ChatLogWindow::mainCharacterSO)
        .Field("useActorPosition", &ChatLogWindow::useActorPosition)
        .Field("actorController", &ChatLogWindow::actorController)
        .Field("onDialogEntryFinishChannel", &ChatLogWindow::onDialogEntryFinishChannel)
        .Field("clearChatLogChannel", &ChatLogWindow::clearChatLogChannel)
        .Field("pauseGameChannel", &ChatLogWindow::pauseGameChannel)
        .Field("resumeGameChannel", &ChatLogWindow::resumeGameChannel)
        .Field("onRecordLog", &ChatLogWindow::onRecordLog)
        .Field("onClearLog", &ChatLogWindow::onClearLog);
}

void ChatLogWindow::OnInitialize() {
    // Comes before the listeners are registered, so that the first recorded row finds the
    // translator configured.
    if (translator) translator->Configure(dialogConfig->locExporter);
    if (clearChatLogChannel) clearChatLogChannel->RegisterListener({this, &ChatLogWindow::ClearChatLog});
    if (onDialogEntryFinishChannel) {
        onDialogEntryFinishChannel->RegisterListener({this, &ChatLogWindow::RecordDialogEntry});
    }
    // Rows already under contentParent are taken into the list as if they had been recorded, so
    // the clearing below removes them and the log starts empty. This also raises onClearLog once
    // during initialization.
    const auto placeholders = contentParent->GetComponentsInChildren<ChatLogDialogElement>();
    dialogElementList.assign(placeholders.begin(), placeholders.end());
    ClearChatLog();
}

void ChatLogWindow::OnDeInitialize() {
    if (clearChatLogChannel) clearChatLogChannel->RemoveListener({this, &ChatLogWindow::ClearChatLog});
    if (onDialogEntryFinishChannel) {
        onDialogEntryFinishChannel->RemoveListener({this, &ChatLogWindow::RecordDialogEntry});
    }
}

void ChatLogWindow::OnOpenWindow() {
    if (pauseGameChannel) pauseGameChannel->RaiseEvent();
}

void ChatLogWindow::OnCloseWindow() {
    if (resumeGameChannel) resumeGameChannel->RaiseEvent();
}

// The entry must not be null, and the row goes on pointing to it after this returns.
void ChatLogWindow::RecordDialogEntry(const Engine::ConversationEntry* entry) {
    // Leaves out the root entry that merely starts a conversation. A root with text is still
    // recorded, and so is an empty entry with another title.
    if (entry->title == START_ENTRY_TEXT && entry->text.empty()) return;
    const auto& model = BelongsOnTheLeft(GetActorName(entry->actorId)) ? leftActorDialogPrefab : rightActorDialogPrefab;
    ChatLogDialogElement& element = model.Instantiate(contentParent.Get());
    element.SetEntry(*this, *entry);
    dialogElementList.push_back(&element);
    onRecordLog.Invoke();
}

void ChatLogWindow::ClearChatLog() {
    // The list is emptied before the first row is destroyed, so it never refers to rows that are
    // going away, and a second clear finds nothing to destroy.
    for (const auto& element : std::exchange(dialogElementList, {})) element->GetObject().Destroy();
    onClearLog.Invoke();
}

// Looks each actor up in the configuration once: the first call for actor 3 inserts an empty
// string and fills it, later calls return the stored one. The reference stays valid as more actors
// are added, because a std::map does not move its elements. Names are stored untranslated, so a
// change of language does not make them stale.
const std::string& ChatLogWindow::GetActorName(int actorID) {
    const auto [name, isNew] = cachedActorName.try_emplace(actorID);
    if (isNew) name->second = dialogConfig->GetActorName(actorID);
    return name->second;
}

const Engine::DialogueTranslator* ChatLogWindow::Translator() const {
    return translator.Get();
}

// By default the main character goes left and everyone else right, and a missing actorController
// falls back to that. With positions in use, any position other than LEFT counts as right. The
// side is chosen when the row is made and is not revised if the portrait moves later.
bool ChatLogWindow::BelongsOnTheLeft(const std::string& actorName) const {
    if (!useActorPosition || !actorController) return actorName == mainCharacterSO->GetCharacterName();
    return actorController->GetActorPosition(actorName) == DialogCharacterPosition::LEFT;
}

}  // namespace Kelmor

/*
 * Shows one recorded entry as an actor's name and a text, and writes both again whenever the
 * language changes. SetEntry supplies the window and the entry, and UpdateUI asks that window for
 * the name and the translator each time.
 */
#include "kelmor/dialog_system/chat_log/ChatLogDialogElement.h"

#include "engine/conversation/DialogueTranslator.h"
#include "engine/conversation/database/Conversation.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/dialog_system/DialogUtils.h"
#include "kelmor/dialog_system/chat_log/ChatLogWindow.h"

namespace Kelmor {

ENGINE_REGISTER(ChatLogDialogElement);

void ChatLogDialogElement::Describe(Engine::Type<ChatLogDialogElement>& type) {
    type.Required("actorNameText", &ChatLogDialogElement::actorNameText)
        .Required("dialogText", &ChatLogDialogElement::dialogText);
}

void ChatLogDialogElement::SetEntry(ChatLogWindow& window, const Engine::ConversationEntry& newEntry) {
    chatLogWindow = &window;
    entry = &newEntry;
    UpdateUI();
}

void ChatLogDialogElement::OnCreated() {
    // Bound to creation and destruction rather than to enabling, so a row that is switched off
    // still follows the language.
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &ChatLogDialogElement::UpdateUI});
}

void ChatLogDialogElement::OnEnabled() {
    // The exchange yields true once, so later enablings do not write the text again.
    if (std::exchange(firstEnabled, false)) UpdateUI();
}

void ChatLogDialogElement::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &ChatLogDialogElement::UpdateUI});
}

void ChatLogDialogElement::UpdateUI() {
    // A row placed in the scene beforehand has no entry, yet an enabling or a language change can
    // still reach it.
    if (!chatLogWindow || !entry) return;
    const Engine::DialogueTranslator* translator = chatLogWindow->Translator();
    const std::string& name = chatLogWindow->GetActorName(entry->actorId);
    actorNameText->SetText(translator ? translator->TranslateName(name) : name);
    // Variables are replaced after translation, so those in the translated text are filled in too.
    dialogText->SetText(DialogUtils::ReplaceVariables(translator ? translator->TranslateText(*entry) : entry->text));
}

}  // namespace Kelmor

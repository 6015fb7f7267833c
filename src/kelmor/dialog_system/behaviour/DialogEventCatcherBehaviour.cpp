/*
 * Relays the course of a conversation to wired events and optional channels, so that listeners
 * need not know the runner, the choice menu or the log window. Each line goes through
 * OnConversationLine, which counts it, announces it and then uses its links to tell whether a
 * choice or the end is near. The choice menu reports its own opening and closing through listeners
 * added in OnCreated. The typing speed comes from the settings at creation and from a channel
 * afterwards.
 */
#include "kelmor/dialog_system/behaviour/DialogEventCatcherBehaviour.h"

#include <algorithm>

#include "engine/conversation/view/ChoiceMenu.h"
#include "engine/conversation/view/LineTypewriter.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/chat_log/ChatLogWindow.h"
#include "kelmor/dialog_system/request/DialogEntryEventChannelSO.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {
namespace {

using Self = DialogEventCatcherBehaviour;

// The size is tested first, so the lambda never reads links[0] of an empty list. Links with
// priorities 2 and 2 make a choice; 2 and 1 do not, and neither does a single link.
bool IsChoiceLine(const Engine::ConversationEntry& entry) {
    const auto ranksWithFirst = [&](const Engine::EntryLink& link) { return link.priority == entry.links[0].priority; };
    return entry.links.size() >= 2 && std::ranges::all_of(entry.links, ranksWithFirst);
}

}  // namespace

ENGINE_REGISTER(DialogEventCatcherBehaviour);

void DialogEventCatcherBehaviour::Describe(Engine::Type<Self>& type) {
    type.Required("choiceMenuPanel", &Self::choiceMenuPanel)
        .Required("typewriterEffect", &Self::typewriterEffect)
        .Required("openLogWindowButton", &Self::openLogWindowButton)
        .Required("chatLogWindow", &Self::chatLogWindow)
        .Field("dialogEntryFinishChannel", &Self::dialogEntryFinishChannel)
        .Field("startConversationChannel", &Self::startConversationChannel)
        .Field("onDialogTypingSpeedChangeChannel", &Self::onDialogTypingSpeedChangeChannel)
        .Field("onConversationStart", &Self::onConversationStart)
        .Field("onConversationLine", &Self::onConversationLine)
        .Field("onPrepareChoice", &Self::onPrepareChoice)
        .Field("onChoiceOpen", &Self::onChoiceOpen)
        .Field("onChoiceClose", &Self::onChoiceClose)
        .Field("onLogWindowOpen", &Self::onLogWindowOpen)
        .Field("onLogWindowClose", &Self::onLogWindowClose)
        .Field("onLastDialogLineEnded", &Self::onLastDialogLineEnded)
        .Field("onConversationEnd", &Self::onConversationEnd)
        .Action("SetTypingSpeed", &Self::SetTypingSpeed);
}

// The menu and the button are used unchecked because Describe marks them as required, while the
// channel may be left unset.
void DialogEventCatcherBehaviour::OnCreated() {
    choiceMenuPanel->onOpened.AddListener({this, [this] { onChoiceOpen.Invoke(); }});
    choiceMenuPanel->onClosed.AddListener({this, [this] { onChoiceClose.Invoke(); }});
    openLogWindowButton->onClick.AddListener({this, &Self::OpenChatLogWindow});
    // Without a settings manager the typewriter keeps the speed it already has.
    if (const auto settings = GameSettingManager::Instance()) SetTypingSpeed(settings->DialogTypingValue());
    if (onDialogTypingSpeedChangeChannel)
        onDialogTypingSpeedChangeChannel->RegisterListener({this, &Self::SetTypingSpeed});
}

void DialogEventCatcherBehaviour::OnDestroyed() {
    // Must name the same object and method as the registration in OnCreated, since that pair is
    // what identifies the listener.
    if (onDialogTypingSpeedChangeChannel)
        onDialogTypingSpeedChangeChannel->RemoveListener({this, &Self::SetTypingSpeed});
}

void DialogEventCatcherBehaviour::OnConversationStart(const Engine::Conversation& /*conversation*/) {
    onConversationStart.Invoke();
    if (startConversationChannel) startConversationChannel->RaiseEvent();
    // IsFirstLine asks for a count below 2, so 1 means that no line has been announced; the first
    // line makes it 2.
    currentLineIndex = 1;
}

void DialogEventCatcherBehaviour::OnConversationLine(const Engine::SpokenLine& subtitle) {
    // Counted before the events go out, so a listener that asks IsFirstLine during the first line
    // already gets false.
    ++currentLineIndex;
    onConversationLine.Invoke(subtitle);
    if (dialogEntryFinishChannel) dialogEntryFinishChannel->RaiseEvent(subtitle.entry);
    // A line raises at most one of the two events below: a choice needs two links or more, the
    // last line has none. A line with one link, or with links of mixed priorities, raises neither.
    if (IsChoiceLine(*subtitle.entry)) onPrepareChoice.Invoke();
    if (subtitle.entry->links.empty()) onLastDialogLineEnded.Invoke();
}

// Settings, channel and wired action all come through here, so the lower limit holds for each of
// them.
void DialogEventCatcherBehaviour::SetTypingSpeed(float value) {
    typewriterEffect->SetCharactersPerSecond(std::max(value, DialogConfigurationSO::MIN_TYPING_SPEED));
}

void DialogEventCatcherBehaviour::OpenChatLogWindow() {
    Orvex::EventSystemUtils::UnselectFromEventSystem(&openLogWindowButton->GetObject());
    // The callback goes along with this opening, so onLogWindowClose answers to openings made from
    // here.
    chatLogWindow->OpenWindow({this, [this] { onLogWindowClose.Invoke(); }}, nullptr, true);
    onLogWindowOpen.Invoke();
    typewriterEffect->Stop();
}

}  // namespace Kelmor

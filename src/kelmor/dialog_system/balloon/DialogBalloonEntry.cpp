/*
 * Types out one line at a time in a balloon and routes the clicks on it. ShowDialog stores two
 * text sources and a callback; Redraw then calls the sources, activates the object and starts the
 * typewriter. A language change runs Redraw again, so the line is typed from its beginning with
 * freshly fetched text. The typing speed is read from the settings at creation and afterwards
 * follows a channel.
 */
#include "kelmor/dialog_system/balloon/DialogBalloonEntry.h"

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/FloatEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DialogBalloonEntry);

void DialogBalloonEntry::Describe(Engine::Type<DialogBalloonEntry>& type) {
    type.Required("actorText", &DialogBalloonEntry::actorText)
        .Required("typewriterEffect", &DialogBalloonEntry::typewriterEffect)
        .Field("fastForwardButton", &DialogBalloonEntry::fastForwardButton)
        .Field("onDialogSpeedChangeChannel", &DialogBalloonEntry::onDialogSpeedChangeChannel);
}

void DialogBalloonEntry::OnCreated() {
    if (fastForwardButton) fastForwardButton->onClick.AddListener({this, &DialogBalloonEntry::Proceed});
    if (const auto settings = GameSettingManager::Instance()) SetCharacterPerSecond(settings->DialogTypingValue());
    if (onDialogSpeedChangeChannel) {
        onDialogSpeedChangeChannel->RegisterListener({this, &DialogBalloonEntry::SetCharacterPerSecond});
    }
}

void DialogBalloonEntry::OnEnabled() {
    // Listening lasts only while the balloon is enabled. Redraw activates the object, so a hidden
    // balloon that still listened would reappear with its old line on a language change.
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &DialogBalloonEntry::Redraw});
}

void DialogBalloonEntry::OnDisabled() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &DialogBalloonEntry::Redraw});
}

void DialogBalloonEntry::OnDestroyed() {
    if (onDialogSpeedChangeChannel) {
        onDialogSpeedChangeChannel->RemoveListener({this, &DialogBalloonEntry::SetCharacterPerSecond});
    }
}

void DialogBalloonEntry::ShowDialog(TextSource actorName, TextSource text, Engine::Callback<> onClicked) {
    getActorNameFunc = std::move(actorName);
    getDialogTextFunc = std::move(text);
    onButtonClicked = std::move(onClicked);
    Redraw();
}

bool DialogBalloonEntry::IsTyping() const {
    // The frame in which Redraw started the line counts as typing whatever the typewriter reports,
    // so a click in that same frame ends the typing and does not reach onButtonClicked.
    return startFrame == Engine::Time::Frame() || typewriterEffect->IsPlaying();
}

void DialogBalloonEntry::StopTyping() {
    typewriterEffect->Stop();
}

void DialogBalloonEntry::SetCharacterPerSecond(float value) {
    // A slider value below MIN_TYPING_SPEED is raised to it.
    typewriterEffect->SetCharactersPerSecond(std::max(value, DialogConfigurationSO::MIN_TYPING_SPEED));
}

void DialogBalloonEntry::Redraw() {
    actorText->SetText(getActorNameFunc ? getActorNameFunc() : "");
    StopTyping();
    GetObject().SetActive(true);
    startFrame = Engine::Time::Frame();
    typewriterEffect->Play(getDialogTextFunc ? getDialogTextFunc() : "");
}

void DialogBalloonEntry::Proceed() {
    if (IsTyping()) return StopTyping();
    onButtonClicked();
}

}  // namespace Kelmor

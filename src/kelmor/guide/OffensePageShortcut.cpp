/*
 * Shows a chapter's icon or, without one, a text, and passes clicks on to the action it was given.
 * Blinking is started and stopped by raises on two optional channels; each raise names a chapter,
 * and a shortcut ignores those for chapters other than its own. SetShortcut has to come before the
 * first click, as it supplies both the chapter and the action.
 */
#include "kelmor/guide/OffensePageShortcut.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/ui/view/BlinkUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(OffensePageShortcut);

void OffensePageShortcut::Describe(Engine::Type<OffensePageShortcut>& type) {
    type.Required("shortcutText", &OffensePageShortcut::shortcutText)
        .Required("shortcutImage", &OffensePageShortcut::shortcutImage)
        .Required("shortcutButton", &OffensePageShortcut::shortcutButton)
        .Field("blinkBehaviour", &OffensePageShortcut::blinkBehaviour)
        .Field("triggerBlinkChannel", &OffensePageShortcut::triggerBlinkChannel)
        .Field("stopBlinkChannel", &OffensePageShortcut::stopBlinkChannel);
}

void OffensePageShortcut::SetShortcut(std::string_view text, GuideSO* guideSO, Engine::Callback<> onClick) {
    guide = guideSO;
    onClickAction = std::move(onClick);

    const Engine::Ref<Engine::Sprite> icon = guide ? guide->shortcutIcon : nullptr;
    shortcutText->SetText(text);
    // Text and image are switched by opposite tests, so exactly one of the two is active.
    shortcutText->GetObject().SetActive(!icon);
    shortcutImage->SetSprite(icon);
    shortcutImage->GetObject().SetActive(icon != nullptr);
}

void OffensePageShortcut::OnCreated() {
    shortcutButton->onClick.AddListener({this, &OffensePageShortcut::OnShortcutButtonClicked});
    if (triggerBlinkChannel) triggerBlinkChannel->RegisterListener({this, &OffensePageShortcut::HandleTriggerBlink});
    if (stopBlinkChannel) stopBlinkChannel->RegisterListener({this, &OffensePageShortcut::StopBlink});
}

void OffensePageShortcut::OnDestroyed() {
    if (triggerBlinkChannel) triggerBlinkChannel->RemoveListener({this, &OffensePageShortcut::HandleTriggerBlink});
    if (stopBlinkChannel) stopBlinkChannel->RemoveListener({this, &OffensePageShortcut::StopBlink});
}

void OffensePageShortcut::OnShortcutButtonClicked() {
    onClickAction();
    // The blinking isn't stopped directly: the raise comes back through this shortcut's own
    // StopBlink, and reaches the channel's other listeners too. Without the channel, a click
    // leaves the blinking on.
    if (stopBlinkChannel) stopBlinkChannel->RaiseEvent(guide.Get());
}

void OffensePageShortcut::HandleTriggerBlink(const GuideSO* guideSO) {
    if (blinkBehaviour && guide == guideSO) blinkBehaviour->StartBlink();
}

void OffensePageShortcut::StopBlink(const GuideSO* guideSO) {
    if (blinkBehaviour && guide == guideSO) blinkBehaviour->StopBlink();
}

}  // namespace Kelmor

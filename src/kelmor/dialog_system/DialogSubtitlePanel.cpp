/*
 * Ties the start of a line's typing to its speaker's portrait. Each line goes through
 * ShowDialogueActor, which runs the typing callback at once if that portrait is already the
 * visible one, and otherwise hands it to the portrait's Show. Focus changes of the panel are
 * passed on to the visible portrait, and hiding the panel forgets it, so that the next line shows
 * it anew.
 */
#include "kelmor/dialog_system/DialogSubtitlePanel.h"

#include "engine/conversation/Speaker.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "kelmor/dialog_system/actor/DialogActor.h"

namespace Kelmor {

ENGINE_REGISTER(DialogSubtitlePanel);

void DialogSubtitlePanel::OnCreated() {
    portraitNameParent = nameText->GetObject().Parent();
}

void DialogSubtitlePanel::OpenOnStartConversation(const std::string& portraitName, Engine::Speaker* dialogueActor) {
    LinePanel::OpenOnStartConversation(portraitName, dialogueActor);
    if (dialogueActor) ShowDialogueActor(&dialogueActor->GetTransform(), nullptr);
}

void DialogSubtitlePanel::Focus() {
    LinePanel::Focus();
    if (visibleDialogActor) visibleDialogActor->Focus();
}

void DialogSubtitlePanel::Unfocus() {
    LinePanel::Unfocus();
    if (visibleDialogActor) visibleDialogActor->Unfocus();
}

void DialogSubtitlePanel::OnHidden() {
    LinePanel::OnHidden();
    visibleDialogActor = nullptr;
}

void DialogSubtitlePanel::SetSubtitleTextContent(const Engine::SpokenLine& subtitle) {
    // LinesShown() is read now and not when the fade ends, so BeginTyping gets the number that
    // belongs to this line even if another has come since.
    ShowDialogueActor(subtitle.speaker.Get(), {this, [this, line = LinesShown()] { BeginTyping(line); }});
}

void DialogSubtitlePanel::ShowDialogueActor(Engine::Transform* actorTransform, Engine::Callback<> callback) {
    DialogActor* actor = actorTransform ? actorTransform->GetComponent<DialogActor>() : nullptr;
    if (visibleDialogActor == actor) {
        callback();
    } else {
        if (visibleDialogActor) visibleDialogActor->Unfocus();
        SetVisibleActor(actor, std::move(callback));
    }
    // A portrait decides by its own switch. With no portrait, the name box stays only if it has
    // text.
    portraitNameParent->SetActive(actor ? actor->ShowsName() : !nameText->GetText().empty());
}

void DialogSubtitlePanel::SetVisibleActor(DialogActor* actor, Engine::Callback<> callback) {
    visibleDialogActor = actor;
    if (!actor) return callback();
    // Has to come before Show: DialogUI's listener may place the portrait and unfocus it, and Show
    // then gives it the focused look again.
    OnShown(*actor);
    ClearText();
    actor->Show(*this, std::move(callback));
}

}  // namespace Kelmor

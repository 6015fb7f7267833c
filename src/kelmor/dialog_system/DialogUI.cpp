/*
 * Runs the stage of a conversation from the binding of its portraits to the end of its closing
 * fades. PrepareConversation has to bind the actors before they can be shown, swapped or hidden by
 * id. Open empties the controller's lists and connects both panels to OnShown, which places
 * speakers that nobody placed. Requests to show or swap first choose the panel for the actor's
 * lines and then let the controller move the portraits. CloseNow starts a routine that ends in
 * CloseDialogueUI, and timesClosed tells that routine when its closing is already over.
 */
#include "kelmor/dialog_system/DialogUI.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Typewriter.h"
#include "engine/tween/Tweens.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogSubtitlePanel.h"
#include "kelmor/dialog_system/actor/DialogActorController.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {
namespace {

// Kept apart from DialogUI, so that the static CanContinueDialogue reaches it without an instance.
// Continuing is allowed until someone clears the switch.
struct Shared {
    bool canContinueDialogue = true;
};

}  // namespace

ENGINE_REGISTER(DialogUI);

void DialogUI::Describe(Engine::Type<DialogUI>& type) {
    type.Base<ConversationView>()
        .Required("actorController", &DialogUI::actorController)
        .Required("leftSubtitle", &DialogUI::leftSubtitle)
        .Required("rightSubtitle", &DialogUI::rightSubtitle)
        .Required("dialogConfiguration", &DialogUI::dialogConfiguration)
        .Field("fadeEventChannel", &DialogUI::fadeEventChannel)
        .Required("backgroundImage", &DialogUI::backgroundImage)
        .Required("dialogPanelCanvas", &DialogUI::dialogPanelCanvas)
        .Field("hideObjectListWhenClose", &DialogUI::hideObjectListWhenClose)
        .Field("onClosePanel", &DialogUI::onClosePanel)
        .Field("onFinishClosePanel", &DialogUI::onFinishClosePanel)
        .Action("SetBackground", &DialogUI::SetBackground)
        .Action("SetTypingSpeed", &DialogUI::SetTypingSpeed);
}

bool& DialogUI::CanContinueDialogue() {
    return Engine::Service<Shared>().canContinueDialogue;
}

void DialogUI::PrepareConversation(const std::string& conversationID, Engine::Sprite* background, DialogSkin skin,
                                   Engine::Callback<> endOfConversation) {
    onCloseCallback = std::move(endOfConversation);
    SetBackground(background);
    const auto actors = GetAllActorsInConversation(conversationID);
    // The pool must hold a portrait for each index before the loop, because SetCharacterActor
    // throws on an index past its end. An unknown conversation gives no actors and binds nothing.
    actorController->ReInitializeActor(static_cast<int>(actors.size()));
    for (int i = 0; i < std::ssize(actors); ++i) actorController->SetCharacterActor(*actors[i], i, skin);
}

// Lists each actor once, in order of first appearance, with an entry's actor before its
// conversant. The place in the list becomes the portrait's index. Entries 1 to 2, 2 to 1 and 2 to
// 3 give the actors 1, 2, 3. Ids that the database doesn't know are skipped.
std::vector<const Engine::DialogueRecord*> DialogUI::GetAllActorsInConversation(
    const std::string& conversationID) const {
    const Engine::DialogueDatabase& database = Runner().Database();
    const Engine::Conversation* conversation = database.FindConversation(conversationID);
    if (!conversation) {
        Orvex::DebugManager::Log("Conversation " + conversationID + " not found in database");
        return {};
    }
    std::vector<const Engine::DialogueRecord*> actors;
    for (const Engine::ConversationEntry& entry : conversation->entries) {
        for (const int id : {entry.actorId, entry.conversantId}) {
            const Engine::DialogueRecord* actor = database.FindActor(id);
            if (actor && std::ranges::count(actors, actor) == 0) actors.push_back(actor);
        }
    }
    return actors;
}

void DialogUI::SetBackground(Engine::Sprite* background) {
    backgroundImage->SetSprite(background);
    // Close reads this active state later to choose between a fade of the screen and a plain wait.
    backgroundImage->GetObject().SetActive(background != nullptr);
}

void DialogUI::SetTypingSpeed(float speed) {
    for (const auto& panel : {leftSubtitle, rightSubtitle}) panel->GetTypewriter().SetCharactersPerSecond(speed);
}

// An actor already on stage stays where it is, even if the other side is asked for.
void DialogUI::ShowActor(const std::string& actorId, DialogCharacterPosition position) {
    DialogActor* actor = actorController->GetDialogueActor(actorId);
    if (!actor || actorController->IsActorShowing(*actor)) return;
    SendLinesTo(*actor, position);
    actorController->ShowActor(*actor, position, true);
}

void DialogUI::SwapActor(const std::string& actorOldId, const std::string& actorNewId) {
    DialogActor* leaving = actorController->GetDialogueActor(actorOldId);
    DialogActor* coming = actorController->GetDialogueActor(actorNewId);
    // The newcomer inherits the side of the one who leaves. Its panel is chosen while the
    // arguments are evaluated, before the controller changes any list or side.
    if (leaving && coming) actorController->SwapActor(*leaving, *coming, SendLinesTo(*coming, leaving->Position()));
}

void DialogUI::HideActor(const std::string& actorId) {
    DialogActor* actor = actorController->GetDialogueActor(actorId);
    if (actor && actorController->IsActorShowing(*actor)) actorController->HideActor(*actor, nullptr);
}

void DialogUI::SetActorAnimation(const std::string& actor, const std::string& animation) {
    if (DialogActor* portrait = actorController->GetDialogueActor(actor)) portrait->PlayAnimation(animation);
}

DialogSubtitlePanel& DialogUI::SendLinesTo(const DialogActor& actor, DialogCharacterPosition position) {
    DialogSubtitlePanel& panel = position == DialogCharacterPosition::LEFT ? *leftSubtitle : *rightSubtitle;
    // Callers may have found the actor by name or by number, but the panel is always recorded
    // under ActorName().
    SetPanelNumber(actor.ActorName(), NumberOf(panel));
    return panel;
}

// A panel calls this just before it shows a portrait. One that was never placed goes to the side
// it last stood on, or LEFT if it has had none, and the choice of panel for its lines is left
// alone.
void DialogUI::OnShown(DialogActor& actor) {
    if (actorController->IsActorShowing(actor)) return;
    Orvex::DebugManager::Log(fmt::format("{0} not set show position in database. force shown on position : {1}",
                                         actor.ActorName(), Engine::EnumName(actor.Position())));
    actorController->ShowActor(actor, actor.Position(), true);
}

void DialogUI::Open() {
    for (const auto& object : hideObjectListWhenClose) object->SetActive(true);
    actorController->GetObject().SetActive(true);
    // Must run before anyone is shown. Emptying the lists later would leave portraits on screen
    // that no longer count as showing.
    actorController->Setup();
    leftSubtitle->OnShown = rightSubtitle->OnShown = {this, &DialogUI::OnShown};
    // A closing that was cut short may still be fading the canvas towards 0 and would pull the
    // alpha down again after the next line.
    panelFade.Kill();
    dialogPanelCanvas->SetAlpha(1);
    ConversationView::Open();
}

void DialogUI::OnConversationLine(Engine::SpokenLine& subtitle) {
    // Reads and clears the flag in one step, so the following line has its name back. The subtitle
    // is changed in place.
    if (std::exchange(isHideActorName, false)) subtitle.speakerName = dialogConfiguration->hiddenActorName;
}

void DialogUI::OnContinue() {
    if (CanContinueDialogue()) ConversationView::OnContinue();
}

// The base CloseNow waits for CloseDialogueUI, so the view stays open while the fades run.
void DialogUI::CloseNow() {
    isClosing = true;
    for (const auto& object : hideObjectListWhenClose) object->SetActive(false);
    panelFade = Engine::Tweens::Fade(*dialogPanelCanvas, 0, dialogConfiguration->fadeDuration);
    StartRoutine(Close(timesClosed));
}

// The number marks the closing this routine belongs to. Close(3) started while timesClosed is 3
// goes stale when CloseDialogueUI makes it 4, and its late finish then does nothing. Without the
// check it could close a conversation opened in the meantime.
Engine::Routine DialogUI::Close(unsigned closing) {
    const Engine::Callback<> finish(this, [this, closing] {
        if (closing == timesClosed) CloseDialogueUI();
    });
    onClosePanel.Invoke();
    // A listener of onClosePanel may have called CloseDialogueUI itself, which leaves nothing to
    // fade.
    if (closing != timesClosed) co_return;

    // The channel is an optional field, so it is tested along with the background.
    const bool fadesScreen = backgroundImage->GetObject().IsActive() && fadeEventChannel;
    if (actorController->CanHideAllActors()) {
        actorController->HideAllActors();
        // Without a screen fade, the portraits need this time to fade out before CloseDialogueUI
        // deactivates the object above them.
        if (!fadesScreen) co_await Engine::Wait::Seconds(dialogConfiguration->actorFadeDuration);
    }
    if (fadesScreen) {
        fadeEventChannel->FadeOutAndIn(dialogConfiguration->fadeDuration, finish);
    } else {
        finish();
    }
}

void DialogUI::CloseDialogueUI() {
    isClosing = false;
    // Counted before any listener runs, so a finish that arrives from now on is already stale.
    ++timesClosed;
    // Taken out of the member first, so that the callback can prepare the next conversation and
    // store a new one. A second call of this method finds it empty and doesn't run it twice.
    const Engine::Callback<> onClosed = std::exchange(onCloseCallback, nullptr);
    ConversationView::CloseNow();
    actorController->GetObject().SetActive(false);
    onFinishClosePanel.Invoke();
    onClosed();
}

}  // namespace Kelmor

/*
 * Walks a conversation entry by entry in a coroutine and lets feedback lines interrupt it.
 * PlayDialog ends what is running and starts Walk, which executes an entry, shows its balloon and
 * waits for a click or a timeout. PlayFeedback takes over the balloons while
 * isFeedbackDialogActive holds Walk back; BridgeBack then clears that flag and sets
 * isContinueDialogActive, so that the same entry is played again. Each walk has a number, which it
 * compares with currentWalk after calling out, to learn whether it has been ended or replaced.
 */
#include "kelmor/dialog_system/balloon/DialogBalloonManager.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogUtils.h"
#include "kelmor/dialog_system/request/DialogEntryEventChannelSO.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/rig/RigDisplay.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {
namespace {

using Engine::Callback;
using Engine::Routine;
using Engine::Wait;

/// Seconds after a line appears in which a click was surely meant for the line before.
constexpr float CLICK_GUARD = 0.1f;

// Kept outside the component so that the static IsPlayingDialog needs no instance.
// PrepareConversation sets it; FinishConversation and OnDestroyed clear it.
struct Shared {
    bool isPlayingDialog = false;
};

const PaymentData* CurrentVisit() {
    const GameManager* game = GameManager::FindInstance();
    return game ? game->GetCurrentPaymentData().get() : nullptr;
}

const RigCar* CurrentCar() {
    const CarManager* cars = Engine::AllScenes().FindComponent<CarManager>();
    return cars ? cars->CurrentCar() : nullptr;
}

// A set that belongs to the current visit wins over the driver configuration's. The result can be
// null, which PlayFeedbackDialog tests for.
const DialogBalloonFeedbackSet* FindFeedbackSet(const std::string& messageType) {
    const PaymentData* visit = CurrentVisit();
    const DialogBalloonFeedbackSet* own = visit ? visit->TryGetDialogBalloonFeedbackSet(messageType) : nullptr;
    return own ? own : DriverConfigurationSO::Instance().GetDialogBalloonFeedbackSet(messageType);
}

}  // namespace

ENGINE_REGISTER(DialogBalloonManager);

void DialogBalloonManager::Describe(Engine::Type<DialogBalloonManager>& type) {
    using Self = DialogBalloonManager;
    type.Required("dialogConfiguration", &Self::dialogConfiguration)
        .Field("translator", &Self::translator)
        .Required("playDialogEventChannel", &Self::playDialogEventChannel)
        .Required("onDialogStartChannel", &Self::onDialogStartChannel)
        .Required("onDialogEndChannel", &Self::onDialogEndChannel)
        .Required("onOpenGateChannel", &Self::onOpenGateChannel)
        .Required("onDialogEntryFinishChannel", &Self::onDialogEntryFinishChannel)
        .Required("onFeedbackChannel", &Self::onFeedbackChannel)
        .Required("enableFullscreenCanvasChannel", &Self::enableFullscreenCanvasChannel)
        .Required("canvasGroup", &Self::canvasGroup)
        .Required("fullscreenCanvas", &Self::fullscreenCanvas)
        .Required("fullScreenFastForwardButton", &Self::fullScreenFastForwardButton)
        .Field("dialogBallonSettings", &Self::dialogBallonSettings)
        .Field("maraRigDisplayReference", &Self::maraRigDisplayReference)
        .Action("PlayFeedbackDialog", [](Self& self, MessageType situation) { self.PlayFeedbackDialog(situation); })
        .Action("ForceHideFeedbackDialog", &Self::ForceHideFeedbackDialog)
        .Action("FinishConversation", &Self::FinishConversation)
        .Action("ProceedNextDialog", &Self::ProceedNextDialog);
}

bool DialogBalloonManager::IsPlayingDialog() {
    return Engine::Service<Shared>().isPlayingDialog;
}

void DialogBalloonManager::OnCreated() {
    onFeedbackChannel->RegisterListener({this, &DialogBalloonManager::OnFeedback});
    playDialogEventChannel->RegisterListener({this, &DialogBalloonManager::PlayDialog});
    fullScreenFastForwardButton->onClick.AddListener({this, &DialogBalloonManager::ProceedNextDialog});
    onOpenGateChannel->RegisterListener({this, &DialogBalloonManager::FinishConversation});
    enableFullscreenCanvasChannel->RegisterListener({this, &DialogBalloonManager::EnableFullscreenCanvas});
    Initialize();
}

void DialogBalloonManager::OnDestroyed() {
    onFeedbackChannel->RemoveListener({this, &DialogBalloonManager::OnFeedback});
    playDialogEventChannel->RemoveListener({this, &DialogBalloonManager::PlayDialog});
    onOpenGateChannel->RemoveListener({this, &DialogBalloonManager::FinishConversation});
    enableFullscreenCanvasChannel->RemoveListener({this, &DialogBalloonManager::EnableFullscreenCanvas});
    Engine::Service<Shared>().isPlayingDialog = false;
}

void DialogBalloonManager::Initialize() {
    // Runs once, from OnCreated or from the first PlayDialog, whichever comes earlier. A second
    // run would hide the balloons of a conversation that is already showing.
    if (std::exchange(hasInitialized, true)) return;
    if (translator) translator->Configure(dialogConfiguration->locExporter);
    fullscreenCanvas->SetActive(false);
    canvasGroup->SetActive(false);
    HideAllBalloons();
}

void DialogBalloonManager::GatherCast(const std::map<int, std::string>& actors) {
    cast = BalloonCast(*dialogConfiguration, dialogBallonSettings, MaraRigDisplay(), CurrentCar(), actors);
}

Orvex::RigDisplay* DialogBalloonManager::MaraRigDisplay() const {
    return maraRigDisplayReference ? maraRigDisplayReference->GetComponent<Orvex::RigDisplay>() : nullptr;
}

float DialogBalloonManager::GetWaitBalloonDuration() const {
    const auto settings = GameSettingManager::Instance();
    return settings ? settings->DialogAutoContinueValue() : dialogConfiguration->waitBalloonDuration;
}

void DialogBalloonManager::PlayDialog(const DialogData& dialogData, Callback<> onEnd, Callback<> onStart,
                                      bool useFullscreenCanvas) {
    Initialize();
    // Stops the walk, the feedback and the bridge together, but leaves their flags as they were;
    // the next two steps reset those.
    StopAllRoutines();
    while (isDialogActive) FinishConversation();  // Its end callback may start yet another.
    // The feedback routine is already stopped, but its flag may still be set and would hold the
    // new walk forever. As isDialogActive is false by now, this closes the feedback at once,
    // without a bridge line.
    ForceHideFeedbackDialog();

    currentConversation = dialogConfiguration->GetConversation(dialogData);
    if (!currentConversation) {
        onStart();
        return onEnd();
    }
    onConversationEnd = std::move(onEnd);
    keepActorState = dialogData.keepActorState;
    fullscreenCanvas->SetActive(useFullscreenCanvas);

    // The number is taken before the routine starts, so that Walk can tell itself from a later
    // conversation.
    const unsigned walk = ++currentWalk;
    const Engine::RoutineHandle routine = StartRoutine(Walk(walk, std::move(onStart)));
    // Walk may be over before StartRoutine returns. If this walk is number 5 and shows no line,
    // FinishConversation has already raised currentWalk to 6, and the handle is dropped. A
    // conversation started by the end callback would be number 7, and storing the handle here
    // would overwrite the one that belongs to it.
    if (walk == currentWalk) conversationRoutine = routine;
}

void DialogBalloonManager::ProceedNextDialog() {
    // A balloon's own click gets here only after its typing has ended, but the full-screen button
    // calls this directly, so the typing is tested here too.
    if (currentDialogBalloon && currentDialogBalloon->IsTyping()) return currentDialogBalloon->StopTyping();
    isProceedNextDialog = true;
}

void DialogBalloonManager::FinishConversation() {
    // Cleared before anything is called, so that a nested call returns here and the end callback
    // runs once for each conversation.
    if (!std::exchange(isDialogActive, false)) return;
    // Moved out of the member first, because the callback may start a conversation that stores its
    // own there.
    const Callback<> onEnd = std::exchange(onConversationEnd, nullptr);
    ++currentWalk;
    conversationRoutine.Stop();
    // Listeners of this channel still read IsPlayingDialog() as true; the end callback further
    // down reads false.
    onDialogEndChannel->RaiseEvent();
    Engine::Service<Shared>().isPlayingDialog = false;

    fullscreenCanvas->SetActive(false);
    HideAllBalloons();
    if (Orvex::RigDisplay* mara = MaraRigDisplay(); mara && !keepActorState) mara->SetExpression("Idle");
    canvasGroup->SetActive(false);
    // Called last, so that a conversation started from here does not have its balloons and canvas
    // hidden by the steps above.
    onEnd();
}

Routine DialogBalloonManager::Walk(unsigned walk, Callback<> onStart) {
    onDialogStartChannel->RaiseEvent();
    PrepareConversation();
    onStart();
    // onStart may have finished this conversation or started another, and currentConversation
    // would then belong to that one. The same test follows the other calls out of this loop.
    if (walk != currentWalk) co_return;

    // More entries in a row than the conversation has, and none of them shown, can only be a cycle.
    size_t unshown = 0;
    for (currentDialog = currentConversation->FirstEntry(); currentDialog;) {
        Engine::Log::Guard(this, [this] { currentDialog->Execute(); });
        if (walk != currentWalk) co_return;
        // Entries without a balloon pass with no wait. In a conversation of three entries, the
        // fourth unshown one in a row breaks out of the loop, and the conversation finishes
        // normally.
        if (TryShowDialogBalloon(*currentDialog)) {
            unshown = 0;
            co_await WaitForLine();
        } else if (++unshown > currentConversation->entries.size()) {
            break;
        }

        while (isFeedbackDialogActive) co_await Wait::NextFrame();
        // Set by BridgeBack after an interruption. The loop has no step of its own, so continuing
        // plays the same entry again, including its Execute, and leaves out the record and the
        // finish event for the interrupted pass.
        if (std::exchange(isContinueDialogActive, false)) continue;
        dialogRecords.push_back({currentConversation->title, currentDialog});
        onDialogEntryFinishChannel->RaiseEvent(currentDialog);
        if (walk != currentWalk) co_return;
        const int next = DialogUtils::GetNextDialogID(*currentConversation, currentDialog);
        currentDialog = DialogUtils::GetDialogEntry(*currentConversation, next);
    }
    FinishConversation();
}

void DialogBalloonManager::PrepareConversation() {
    cacheActors = dialogConfiguration->GetAllActorOnConversation(currentConversation->title);
    GatherCast(cacheActors);
    dialogRecords.clear();
    currentDialog = nullptr;
    isContinueDialogActive = false;
    // From here on FinishConversation takes effect; before this it returns at once.
    isDialogActive = Engine::Service<Shared>().isPlayingDialog = true;
    HideAllBalloons();
    canvasGroup->SetActive(true);
}

bool DialogBalloonManager::TryShowDialogBalloon(const Engine::ConversationEntry& entry) {
    if (entry.text.empty() || entry.isGroup || entry.isRoot) return false;
    // Called again by the balloon on a language change, so translation and variables are resolved
    // anew each time. The entry is held by reference and must outlive the time for which the
    // balloon is shown.
    const auto text = [&entry, translator = translator] {
        return DialogUtils::ReplaceVariables(translator ? translator->TranslateText(entry) : entry.text);
    };
    // An actor without a balloon makes the entry count as unshown, and its expressions are then
    // not applied either.
    if (!ShowBalloon(CurrentActor(), text, {this, &DialogBalloonManager::ProceedNextDialog})) return false;
    for (const auto& [actor, expression] : DialogUtils::GetAnimationScripts(entry))
        cast.SetExpression(actor, expression);
    return true;
}

Routine DialogBalloonManager::WaitForLine() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(CLICK_GUARD);
    // Cleared after the guard, not before it, so that a request to move on made during those 0.1
    // seconds is dropped. A click in that time can still complete the typing.
    isProceedNextDialog = false;
    co_await WaitUntilRead(&isProceedNextDialog);
}

std::string DialogBalloonManager::CurrentActor() const {
    // An actor id that is missing from cacheActors gives an empty name, for which BridgeBack
    // leaves out the bridge line.
    const auto actor = currentDialog ? cacheActors.find(currentDialog->actorId) : cacheActors.end();
    return actor == cacheActors.end() ? std::string() : actor->second;
}

void DialogBalloonManager::PlayFeedbackDialog(MessageType messageType) {
    PlayFeedbackDialog(std::string(Engine::EnumName(messageType)));
}

void DialogBalloonManager::PlayFeedbackDialog(const std::string& messageType) {
    const DialogBalloonFeedbackSet* set = FindFeedbackSet(messageType);
    if (!set || !set->IsValidFeedback()) return;
    // New feedback replaces feedback or a bridge that is still running. isFeedbackDialogActive is
    // not cleared in between, so a waiting walk stays held.
    feedbackRoutine.Stop();
    bridgeRoutine.Stop();
    // During a conversation the cast built from its actors stays in use. Otherwise it is gathered
    // afresh for the car that is there now, with no actor names.
    if (!isDialogActive) GatherCast({});
    feedbackRoutine = StartRoutine(PlayFeedback(set->feedbackSequences));
}

void DialogBalloonManager::ForceHideFeedbackDialog() {
    if (!isFeedbackDialogActive) return;
    feedbackRoutine.Stop();
    bridgeRoutine.Stop();
    if (!isDialogActive) return CloseFeedback();
    // The flag stays set until the bridge has ended, so Walk keeps waiting. A further call during
    // the bridge starts it from the beginning.
    bridgeRoutine = StartRoutine(BridgeBack());
}

// Takes the lines by value, as the coroutine goes on after its caller has returned and a reference
// might not last that long.
Routine DialogBalloonManager::PlayFeedback(std::vector<DialogBalloonFeedback> lines) {
    isFeedbackDialogActive = true;
    HideCurrentBalloon();
    canvasGroup->SetActive(true);
    for (const DialogBalloonFeedback& line : lines) co_await PlayFeedbackLine(line);
    // Tested after the lines and not before them, because the conversation may have finished while
    // they were shown.
    if (isDialogActive) {
        co_await BridgeBack();
    } else {
        CloseFeedback();
    }
}

Routine DialogBalloonManager::PlayFeedbackLine(DialogBalloonFeedback line) {
    if (!line.characterSO) co_return;
    const std::string actor = line.characterSO->GetCharacterName();
    const Callback<> proceed(this, [this] { isProceedNextFeedback = true; });
    // Reset before the balloon appears, so that a click on the previous feedback line does not
    // skip this one.
    isProceedNextFeedback = false;
    // Under the names that the conversations use, the generic passenger's as well as the driver's: a line of the
    // generic passenger would otherwise stand over a real passenger's seat with the word "Passenger".
    if (!ShowBalloon(
            actor, [line] { return line.FeedbackText(); }, proceed))
        co_return;
    cast.SetExpression(actor, line.expression);
    co_await Wait::NextFrame();
    co_await WaitUntilRead(&isProceedNextFeedback);
}

Routine DialogBalloonManager::BridgeBack() {
    if (const std::string actor = CurrentActor(); !actor.empty()) {
        HideCurrentBalloon();
        co_await PlayFeedbackLine(GetBridgeDialog(actor));
    }
    // Both flags change with no wait between them: Walk, held by the first, finds the second
    // already set when it goes on.
    isFeedbackDialogActive = false;
    isContinueDialogActive = true;
}

// A bridge line of the current visit wins; the configuration supplies one for Mara and one for
// everybody else.
DialogBalloonFeedback DialogBalloonManager::GetBridgeDialog(const std::string& actor) const {
    const bool isMara = cast.IsMara(actor);
    const PaymentData* visit = CurrentVisit();
    if (const DialogBalloonFeedback* own = visit ? visit->TryGetBridgeDialogFeedback(isMara) : nullptr) return *own;
    const DriverConfigurationSO& configuration = DriverConfigurationSO::Instance();
    return isMara ? configuration.maraBridgeDialogFeedback : configuration.driverBridgeDialogFeedback;
}

void DialogBalloonManager::CloseFeedback() {
    HideCurrentBalloon();
    canvasGroup->SetActive(false);
    isFeedbackDialogActive = false;
}

bool DialogBalloonManager::ShowBalloon(const std::string& actor, DialogBalloonEntry::TextSource text,
                                       Callback<> onClicked) {
    DialogBalloonEntry* balloon = cast.GetDialogBalloonEntry(actor);
    // Returns before anything is hidden, so a failed call leaves the current balloon in place.
    if (!balloon) return false;
    // Must come before the assignment below, as it hides whatever currentDialogBalloon points to.
    HideCurrentBalloon();
    currentDialogBalloon = balloon;
    const auto name = [shown = cast.ShownName(actor), translator = translator] {
        return translator ? translator->TranslateName(shown) : shown;
    };
    balloon->ShowDialog(name, std::move(text), std::move(onClicked));
    balloon->GetObject().MoveToFront();
    return true;
}

Routine DialogBalloonManager::WaitUntilRead(const bool* isProceeded) {
    while (!*isProceeded && currentDialogBalloon && currentDialogBalloon->IsTyping()) co_await Wait::NextFrame();
    // The wait begins once typing has ended. With a duration of 2 seconds and frames of 0.5, it
    // lasts four frames unless a click sets the flag. The duration is read again each frame, so a
    // changed setting also applies to the line on screen.
    for (float timer = 0; !*isProceeded && timer < GetWaitBalloonDuration(); timer += Engine::Time::Delta()) {
        co_await Wait::NextFrame();
    }
}

void DialogBalloonManager::HideCurrentBalloon() {
    // The pointer is kept, unlike in HideAllBalloons, which also clears it.
    if (currentDialogBalloon) currentDialogBalloon->HideDialog();
}

void DialogBalloonManager::HideAllBalloons() {
    for (const DialogBallonSettings& row : dialogBallonSettings) {
        for (const bool isDriver : {true, false}) {
            if (DialogBalloonEntry* balloon = row.GetDialogBalloonEntry(isDriver)) balloon->HideDialog();
        }
    }
    currentDialogBalloon = nullptr;
}

}  // namespace Kelmor

#include "kelmor/dialog_system/DialogManager.h"

#include "engine/content/AssetLibrary.h"
#include "engine/conversation/ScriptMachine.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogUI.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"
#include "orvex/utility/variable/VariableSO.h"

namespace Kelmor {
namespace {

using Engine::Callback;
using Engine::ScriptMachine;
using Engine::Scripts;

struct Shared {
    bool isSkippingDialogue = false;
};

ScriptMachine::Value ToScriptValue(const Orvex::BoxedValue& value) {
    if (const bool* flag = value.As<bool>()) return *flag;
    if (const int* whole = value.As<int>()) return *whole;
    if (const float* number = value.As<float>()) return *number;
    if (const double* number = value.As<double>()) return *number;
    if (const std::string* text = value.As<std::string>()) return *text;
    return {};
}

}  // namespace

ENGINE_REGISTER(DialogManager);

void DialogManager::Describe(Engine::Type<DialogManager>& type) {
    type.Required("dialogConfiguration", &DialogManager::dialogConfiguration)
        .Field("localizationBridge", &DialogManager::localizationBridge)
        .Field("fadeChannel", &DialogManager::fadeChannel)
        .Required("playDialogEventChannel", &DialogManager::playDialogEventChannel)
        .Required("finishDialogEventChannel", &DialogManager::finishDialogEventChannel)
        .Required("dialogUI", &DialogManager::dialogUI)
        .Required("blockerObject", &DialogManager::blockerObject)
        .Required("canvasGroup", &DialogManager::canvasGroup)
        .Field("previewDialog", &DialogManager::previewDialog)
        .Action("PlayEditorPreviewDialog", &DialogManager::PlayEditorPreviewDialog)
        .Action("TestPlayConversation", &DialogManager::TestPlayConversation);
}

// Setting the database forgets every script variable, and a variable that nothing writes is never announced: so the
// mirror starts from what each game variable holds now, its initial value where no game has given it one, and a
// conversation replayed from the title finds no game variable unset.
void DialogManager::OnCreated() {
    canvasGroup->SetAlpha(0);
    Runner().SetDatabase(*dialogConfiguration->dialogueDatabase);
    for (const auto* database : Engine::Assets().All<Orvex::VariableDatabaseSO>()) {
        for (const auto& variable : database->VariableList()) UpdateDialogueLuaVariable(*variable);
    }
    Orvex::IVariableController::OnValueAppliedInRuntime().Add({this, &DialogManager::UpdateDialogueLuaVariable});
}

void DialogManager::OnEnabled() {
    RegisterCustomFunction();
    playDialogEventChannel->RegisterListener({this, &DialogManager::PlayDialog});
    // Already here, since a request can come in the frame in which the scene loads.
    if (localizationBridge) localizationBridge->Configure(dialogConfiguration->locExporter);
}

void DialogManager::OnDisabled() {
    UnregisterCustomFunction();
    playDialogEventChannel->RemoveListener({this, &DialogManager::PlayDialog});
}

void DialogManager::OnDestroyed() {
    Orvex::IVariableController::OnValueAppliedInRuntime().RemoveAllOf(this);
    SetSkippingDialogue(false);
}

void DialogManager::PlayDialog(const DialogData& data, Callback<> onEnd, Callback<> onStart, bool) {
    EndEarlierRequests();
    if (data.IsValid()) Orvex::DebugManager::Log("Start Conversation " + data.conversationId);
    if (dialogConfiguration->GetConversation(data)) return PrepareConversation(data, onEnd, onStart);

    if (data.IsValid()) Orvex::DebugManager::Log("Conversation " + data.conversationId + " not found in database");
    onStart();
    onEnd();
}

void DialogManager::PrepareConversation(const DialogData& data, Callback<> onEnd, Callback<> onStart) {
    stage = Stage::Preparing;
    onConversationEnd = std::move(onEnd);
    onConversationStart = std::move(onStart);
    blockerObject->SetActive(true);

    const Callback<> start(this, [this, data, request = currentRequest] { PlayConversation(data, request); });
    if (data.GetBackground() && fadeChannel) return fadeChannel->FadeOutAndIn(dialogConfiguration->fadeDuration, start);
    start();
}

void DialogManager::PlayConversation(const DialogData& data, unsigned request) {
    if (request == currentRequest) std::exchange(onConversationStart, nullptr)();
    if (request != currentRequest) return;
    stage = Stage::Playing;
    currentConversation = data.conversationId;
    canvasGroup->SetAlpha(1);
    dialogUI->PrepareConversation(currentConversation, data.GetBackground(), data.GetSkin(),
                                  {this, &DialogManager::EndOfConversation});
    Runner().Start(currentConversation);
}

// An end callback may make a request of its own, hence the loop.
void DialogManager::EndEarlierRequests() {
    while (IsBusy()) {
        if (Runner().IsActive()) {
            Runner().Stop();
        } else if (dialogUI->IsClosing()) {
            dialogUI->CloseDialogueUI();
        } else {
            EndOfConversation();
        }
    }
}

void DialogManager::EndOfConversation() {
    const bool hasPlayed = std::exchange(stage, Stage::Idle) == Stage::Playing;
    ++currentRequest;
    const Callback<> onStart = std::exchange(onConversationStart, nullptr);
    const Callback<> onEnd = std::exchange(onConversationEnd, nullptr);

    // From here on anything may request the next conversation, which then keeps the background and the layer.
    onStart();
    if (hasPlayed) finishDialogEventChannel->RaiseEvent(DialogData(currentConversation));
    if (stage != Stage::Playing) dialogUI->SetBackground(nullptr);
    SetSkippingDialogue(false);
    onEnd();
    blockerObject->SetActive(IsBusy());
    canvasGroup->SetAlpha(stage == Stage::Playing ? 1 : 0);
}

bool DialogManager::IsSkippingDialogue() {
    return Engine::Service<Shared>().isSkippingDialogue;
}

void DialogManager::SetSkippingDialogue(bool isSkipping) {
    Engine::Service<Shared>().isSkippingDialogue = isSkipping;
}

void DialogManager::UpdateDialogueLuaVariable(const Orvex::VariableSO& variableSO) {
    Scripts().SetVariable(variableSO.VariableName(), ToScriptValue(variableSO.GetValue()));
}

void DialogManager::RegisterCustomFunction() {
    using Texts = ScriptMachine::Arguments;
    Scripts().RegisterFunction("Show", 2, {this, [this](Texts texts) { Show(texts[0], texts[1]); }});
    Scripts().RegisterFunction("Hide", 1, {this, [this](Texts texts) { Hide(texts[0]); }});
    Scripts().RegisterFunction("Swap", 2, {this, [this](Texts texts) { Swap(texts[0], texts[1]); }});
    Scripts().RegisterFunction("SetAnimation", 2, {this, [this](Texts texts) { SetAnimation(texts[0], texts[1]); }});
    Scripts().RegisterFunction("HideName", 0, {this, [this](Texts) { HideActorName(); }});
}

void DialogManager::UnregisterCustomFunction() {
    for (const char* name : {"Show", "Hide", "Swap", "SetAnimation", "HideName"}) Scripts().UnregisterFunction(name);
}

void DialogManager::Show(const std::string& actor, const std::string& position) {
    const bool isLeft = Engine::Utf8::ToLower(position) == "left";
    dialogUI->ShowActor(actor, isLeft ? DialogCharacterPosition::LEFT : DialogCharacterPosition::RIGHT);
}

void DialogManager::Hide(const std::string& actor) {
    dialogUI->HideActor(actor);
}

void DialogManager::Swap(const std::string& actorOld, const std::string& actorNew) {
    dialogUI->SwapActor(actorOld, actorNew);
}

void DialogManager::SetAnimation(const std::string& actor, const std::string& animation) {
    dialogUI->SetActorAnimation(actor, animation);
}

void DialogManager::HideActorName() {
    dialogUI->HideActorName();
}

void DialogManager::TestPlayConversation(const std::string& conversation) {
    PlayDialog(DialogData(conversation), nullptr, nullptr, false);
}

bool DialogManager::IsConversationValid(const std::string& conversationID) {
    const auto& configuration = Engine::Assets().Global<DialogConfigurationSO>();
    const Engine::Conversation* conversation = configuration.GetConversation(DialogData(conversationID));
    for (size_t i = 1; conversation && i < conversation->entries.size(); ++i) {
        const Engine::ConversationEntry& entry = conversation->entries[i];
        if (Scripts().ConditionHolds(entry)) return true;
        if (entry.whenFalse != Engine::ConversationEntry::WhenFalse::Passthrough) break;
    }
    return false;
}

Engine::ConversationRunner& DialogManager::Runner() const {
    return Engine::ConversationRunner::Of(*this);
}

}  // namespace Kelmor

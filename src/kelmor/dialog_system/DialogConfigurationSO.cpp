#include "kelmor/dialog_system/DialogConfigurationSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(DialogConfigurationSO);

void DialogConfigurationSO::Describe(Engine::Type<DialogConfigurationSO>& type) {
    using Self = DialogConfigurationSO;
    type.Required("dialogueDatabase", &Self::dialogueDatabase)
        .Field("subDialogDatabaseList", &Self::subDialogDatabaseList)
        .Field("waitBalloonDuration", &Self::waitBalloonDuration)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("characters", &Self::characters)
        .Required("maraCharacterSO", &Self::maraCharacterSO)
        .Required("driverGenericCharacterSO", &Self::driverGenericCharacterSO)
        .Required("passengerGenericCharacterSO", &Self::passengerGenericCharacterSO)
        .Field("hiddenActorName", &Self::hiddenActorName)
        .Field("usePrewarm", &Self::usePrewarm)
        .Field("defaultActorCount", &Self::defaultActorCount)
        .Field("actorFadeDuration", &Self::actorFadeDuration)
        .Field("unfocusColor", &Self::unfocusColor)
        .Field("skipColor", &Self::skipColor)
        .Field("locExporter", &Self::locExporter);
}

const Engine::Conversation* DialogConfigurationSO::GetConversation(const DialogData& dialogData) const {
    return dialogueDatabase->FindConversation(dialogData.conversationId);
}

std::string DialogConfigurationSO::GetActorName(int actorID) const {
    const Engine::DialogueRecord* actor = dialogueDatabase->FindActor(actorID);
    return actor ? actor->name : std::string();
}

std::map<int, std::string> DialogConfigurationSO::GetAllActorOnConversation(const std::string& conversationID) const {
    std::map<int, std::string> actors;
    const Engine::Conversation* conversation = dialogueDatabase->FindConversation(conversationID);
    if (!conversation) return actors;
    for (const Engine::ConversationEntry& entry : conversation->entries) {
        if (entry.actorId == Engine::NO_DIALOGUE_ID || actors.contains(entry.actorId)) continue;
        if (std::string name = GetActorName(entry.actorId); !name.empty()) {
            actors[entry.actorId] = std::move(name);
        } else {
            Orvex::DebugManager::LogWarning(
                fmt::format("Missing Actor with ID {0} on {1}, CEK DATABASE", entry.actorId, conversationID),
                dialogueDatabase.Get());
        }
    }
    return actors;
}

std::map<int, std::string> DialogConfigurationSO::GetAllActorOnConversation(int conversationID) const {
    const Engine::Conversation* conversation = dialogueDatabase->FindConversation(conversationID);
    return conversation ? GetAllActorOnConversation(conversation->title) : std::map<int, std::string>();
}

}  // namespace Kelmor

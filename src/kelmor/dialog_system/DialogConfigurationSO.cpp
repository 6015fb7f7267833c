#include "kelmor/dialog_system/DialogConfigurationSO.h"

#include <algorithm>
#include <regex>
#include <set>

#include "engine/content/AssetLibrary.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/variable/VariableSO.h"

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
        .Field("dialogDatabaseMerger", &Self::dialogDatabaseMerger)
        .Field("locExporter", &Self::locExporter)
        .Rule(&Self::CheckVariableNames);
}

const Engine::Conversation* DialogConfigurationSO::GetConversation(const DialogData& dialogData) const {
    return dialogueDatabase->FindConversation(dialogData.conversationId);
}

std::vector<std::string> DialogConfigurationSO::GetSortedTitles() const {
    std::vector<std::string> titles;
    for (const Engine::Conversation& conversation : dialogueDatabase->conversations)
        titles.push_back(conversation.title);
    const Engine::Culture& culture = Engine::Service<Engine::Localization>().CurrentCulture();
    std::ranges::sort(titles, [&](const auto& left, const auto& right) { return culture.SortsBefore(left, right); });
    return titles;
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

// To a script a misspelt variable is merely unset, so its branch would quietly never be taken.
void DialogConfigurationSO::CheckVariableNames(Engine::Findings&) const {
    std::set<std::string> known;
    for (const auto* variable : Engine::Assets().All<Orvex::VariableSO>()) known.insert(variable->VariableName());
    for (const Engine::DialogueRecord& variable : dialogueDatabase->variables) known.insert(variable.name);

    const std::regex mention(R"(\[var=([^\]]+)\]|\b(\w+Var)\b)");
    for (const Engine::Conversation& conversation : dialogueDatabase->conversations) {
        for (const Engine::ConversationEntry& entry : conversation.entries) {
            const std::string all = fmt::format("{} {} {} {}", entry.condition, entry.script, entry.text,
                                                fmt::join(entry.translations, " "));
            for (std::sregex_iterator match(all.begin(), all.end(), mention), end; match != end; ++match) {
                const std::string name = match->str(1) + match->str(2);
                if (known.contains(name)) continue;
                Orvex::DebugManager::LogError(
                    Engine::ContentError(entry.location, "unknown variable '" + name + "'").what());
            }
        }
    }
}

}  // namespace Kelmor

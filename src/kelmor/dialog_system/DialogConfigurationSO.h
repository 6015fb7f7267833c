#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/conversation/DialogueTranslator.h"
#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/core/Math.h"
#include "kelmor/dialog_system/actor/DialogCharacterSO.h"
#include "kelmor/dialog_system/authoring/DialogDatabaseMerger.h"

namespace Kelmor {

/// What the full-screen conversation, the balloons, the chat log and the authoring tools have in common.
class DialogConfigurationSO : public Engine::Asset {
public:
    /// Characters a second, whatever the setting.
    static constexpr float MIN_TYPING_SPEED = 10;

    static void Describe(Engine::Type<DialogConfigurationSO>& type);

    const Engine::Conversation* GetConversation(const DialogData& dialogData) const;
    /// Of every conversation, in dictionary order.
    std::vector<std::string> GetSortedTitles() const;
    /// Empty when there is no such actor.
    std::string GetActorName(int actorID) const;
    /// The names of those who speak in it, by id.
    std::map<int, std::string> GetAllActorOnConversation(const std::string& conversationID) const;
    std::map<int, std::string> GetAllActorOnConversation(int conversationID) const;

    Engine::Ref<Engine::DialogueDatabase> dialogueDatabase;
    std::vector<Engine::Ref<Engine::DialogueDatabase>> subDialogDatabaseList;
    float waitBalloonDuration = 2.5f;  ///< Seconds, where there is no settings manager.
    float fadeDuration = 0.5f;         ///< Seconds, of the screen and of the panel.

    std::vector<Engine::Ref<DialogCharacterSO>> characters;
    Engine::Ref<DialogCharacterSO> maraCharacterSO;
    /// These two stand for whoever sits in the car.
    Engine::Ref<DialogCharacterSO> driverGenericCharacterSO;
    Engine::Ref<DialogCharacterSO> passengerGenericCharacterSO;
    std::string hiddenActorName = "???";

    bool usePrewarm = true;
    int defaultActorCount = 4;
    float actorFadeDuration = 0.5f;  ///< Seconds.
    Engine::Color unfocusColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color skipColor{0.5f, 0.5f, 0.5f, 1};

    DialogDatabaseMerger dialogDatabaseMerger;
    Engine::DialogueTerms locExporter;

private:
    void CheckVariableNames(Engine::Findings& findings) const;
};

}  // namespace Kelmor

/*
 * Fills a dropdown with the configuration's sorted titles at the start and plays the chosen one
 * when the button is clicked. The manager's two callbacks switch this component's object on and
 * off around the conversation.
 */
#include "kelmor/dialog_system/authoring/DialogEditorPlayer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(DialogEditorPlayer);

void DialogEditorPlayer::Describe(Engine::Type<DialogEditorPlayer>& type) {
    type.Required("dialogManager", &DialogEditorPlayer::dialogManager)
        .Required("dialogConfiguration", &DialogEditorPlayer::dialogConfiguration)
        .Field("backgroundSprite", &DialogEditorPlayer::backgroundSprite)
        .Required("conversationDropdown", &DialogEditorPlayer::conversationDropdown)
        .Required("playButton", &DialogEditorPlayer::playButton);
}

void DialogEditorPlayer::OnStarted() {
    playButton->onClick.AddListener({this, &DialogEditorPlayer::PlayConversation});
    conversationDropdown->SetOptions(dialogConfiguration->GetSortedTitles());
}

void DialogEditorPlayer::PlayConversation() {
    const std::vector<std::string>& titles = conversationDropdown->Options();
    const int option = conversationDropdown->Value();
    // Both ends are checked because the list can be empty and the value need not name an option.
    // With three titles, 0 to 2 pass; with none, nothing does.
    if (option < 0 || option >= static_cast<int>(titles.size())) {
        return Orvex::DebugManager::LogWarning("There is no conversation to play");
    }
    const DialogData data(titles[option], backgroundSprite.Get());
    // The first callback brings the object back and the second takes it away. Swapped, the picker
    // would cover the conversation.
    dialogManager->PlayDialog(data, {this, [this] { GetObject().SetActive(true); }},
                              {this, [this] { GetObject().SetActive(false); }}, false);
}

}  // namespace Kelmor

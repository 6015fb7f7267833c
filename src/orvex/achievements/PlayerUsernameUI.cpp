/*
 * Copies the player's name from the games service manager into a text, once at the start and again
 * whenever the `SetPlayerNameUI` action runs.
 */
#include "orvex/achievements/PlayerUsernameUI.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "orvex/achievements/GamesServiceManager.h"

namespace Orvex {

ENGINE_REGISTER(PlayerUsernameUI);

void PlayerUsernameUI::Describe(Engine::Type<PlayerUsernameUI>& type) {
    type.Required("textMesh", &PlayerUsernameUI::textMesh)
        .Field("shownWithName", &PlayerUsernameUI::shownWithName)
        .Action("SetPlayerNameUI", &PlayerUsernameUI::SetPlayerNameUI);
}

void PlayerUsernameUI::SetPlayerNameUI() const {
    const std::string name = GetPlayerName();
    textMesh->SetText(name);
    // Optional, unlike the text. The name is empty until the sign-in has succeeded, which hides
    // this object.
    if (shownWithName) shownWithName->SetActive(!name.empty());
}

std::string PlayerUsernameUI::GetPlayerName() {
    return GamesServiceManager::PlayerName();
}

}  // namespace Orvex

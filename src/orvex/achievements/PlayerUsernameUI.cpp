#include "orvex/achievements/PlayerUsernameUI.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/achievements/GamesServiceManager.h"

namespace Orvex {

ENGINE_REGISTER(PlayerUsernameUI);

void PlayerUsernameUI::Describe(Engine::Type<PlayerUsernameUI>& type) {
    type.Required("textMesh", &PlayerUsernameUI::textMesh)
        .Action("SetPlayerNameUI", &PlayerUsernameUI::SetPlayerNameUI);
}

void PlayerUsernameUI::SetPlayerNameUI() const {
    textMesh->SetText(GetPlayerName());
}

std::string PlayerUsernameUI::GetPlayerName() {
    return GamesServiceManager::PlayerName();
}

}  // namespace Orvex

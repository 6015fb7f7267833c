/*
 * Adds the whole number typed into a field to the running game's money when a button is pressed.
 * Without a game, or with text that does not parse, AddPlayerMoney logs a warning and leaves the
 * money alone; a missing game is reported first.
 */
#include "kelmor/cheat_window/AddMoneyWindow.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(AddMoneyWindow);

void AddMoneyWindow::Describe(Engine::Type<AddMoneyWindow>& type) {
    type.Base<BaseWindow>()
        .Required("inputField", &AddMoneyWindow::inputField)
        .Required("addMoneyButton", &AddMoneyWindow::addMoneyButton);
}

void AddMoneyWindow::OnInitialize() {
    addMoneyButton->onClick.AddListener({this, &AddMoneyWindow::AddPlayerMoney});
}

void AddMoneyWindow::AddPlayerMoney() {
    const GameManager* game = GameManager::FindInstance();
    const std::optional<int> amount = Engine::NumberText::ParseInt(inputField->GetText());
    if (!game) {
        Orvex::DebugManager::LogWarning("No game is running. No money added");
    } else if (!amount) {
        Orvex::DebugManager::LogWarning("Failed parsing input to integer. No money added");
    } else {
        // SetMoney takes the new total, not the change: with 100 in hand, an input of -30 sets 70.
        game->playerDataManager->SetMoney(game->playerDataManager->Money() + static_cast<float>(*amount));
    }
    CloseWindow();
}

}  // namespace Kelmor

/*
 * Fills a dropdown with the names of the ItemSO assets and, on a button press, puts the chosen one
 * into the running game's inventory in the typed amount. Opening the window loads the list through
 * InitializeItemDatabase, and AddPlayerItem later reads it by the dropdown's index, so the list
 * and the options must keep the same order.
 */
#include "kelmor/cheat_window/AddItemWindow.h"

#include <utility>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/inventory/ItemSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(AddItemWindow);

void AddItemWindow::Describe(Engine::Type<AddItemWindow>& type) {
    type.Base<BaseWindow>()
        .Required("itemDropdown", &AddItemWindow::itemDropdown)
        .Required("itemAmountInputField", &AddItemWindow::itemAmountInputField)
        .Required("addItemButton", &AddItemWindow::addItemButton);
}

void AddItemWindow::OnInitialize() {
    addItemButton->onClick.AddListener({this, &AddItemWindow::AddPlayerItem});
}

void AddItemWindow::InitializeItemDatabase() {
    // The flag is set in the same step that tests it, so only the first opening fills the list.
    if (std::exchange(hasInitialized, true)) return;
    itemSODictionary = Orvex::DatabaseRegistrySO::GetAssetList<ItemSO>();
    std::vector<std::string> names;
    names.reserve(itemSODictionary.size());
    for (const auto& item : itemSODictionary) names.push_back(item->ItemName());
    itemDropdown->SetOptions(std::move(names));
}

void AddItemWindow::AddPlayerItem() {
    const GameManager* game = GameManager::FindInstance();
    if (!game) {
        Orvex::DebugManager::LogWarning("No game is running. No items added");
        return CloseWindow();
    }
    const std::optional<int> amount = Engine::NumberText::ParseInt(itemAmountInputField->GetText());
    // This test comes before the one on the dropdown, so a bad amount with no item chosen still
    // leaves the window open.
    if (!amount) return Orvex::DebugManager::LogWarning("Failed parsing input to integer. No items added");

    const int option = itemDropdown->Value();
    // With an empty list the size is 0, so even option 0 is turned away and the index below stays
    // in range.
    if (option < 0 || option >= static_cast<int>(itemSODictionary.size())) {
        Orvex::DebugManager::LogWarning("No item is chosen. No items added");
        return CloseWindow();
    }
    ItemSO& item = *itemSODictionary[option];
    game->playerDataManager->AddToInventory(item, *amount, /*invokeNotifyEvent=*/true);
    CloseWindow();
}

}  // namespace Kelmor

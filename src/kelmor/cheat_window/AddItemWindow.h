#pragma once

#include <vector>

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Kelmor {

class ItemSO;

/// A cheat that puts any of the game's items into the inventory.
class AddItemWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<AddItemWindow>& type);

    /// The window stays open when the amount is not a whole number.
    void AddPlayerItem();

protected:
    void OnInitialize() override;
    void OnOpenWindow() override { InitializeItemDatabase(); }

private:
    void InitializeItemDatabase();

    Engine::Ref<Engine::Dropdown> itemDropdown;
    Engine::Ref<Engine::InputField> itemAmountInputField;
    Engine::Ref<Engine::Button> addItemButton;

    std::vector<Engine::Ref<ItemSO>> itemSODictionary;  // By option.
    bool hasInitialized = false;
};

}  // namespace Kelmor

#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class InputField;
}

namespace Kelmor {

/// A cheat that adds a whole amount to the player's money, or takes it away.
class AddMoneyWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<AddMoneyWindow>& type);

    /// Closes the window, whether or not that worked.
    void AddPlayerMoney();

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> addMoneyButton;
};

}  // namespace Kelmor

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/widgets/Dropdown.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelmor {

class GameSettingManager;

/// One page of the settings window. It reads the settings anew each time it is shown.
class SettingTab : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingTab>& type);

    void ShowTab();
    void HideTab();

protected:
    virtual void OnShowTab() {}
    virtual void OnHideTab() {}

    static GameSettingManager& Settings();
    static void ShowWholeNumber(Engine::Text& text, float value);

    /// One option for each item, in order.
    template <class Item, class Name>
    static void SetDropdownOption(Engine::Dropdown& dropdown, const std::vector<Item>& items, Name nameOf) {
        std::vector<std::string> texts;
        texts.reserve(items.size());
        for (const Item& item : items) texts.push_back(nameOf(item));
        dropdown.SetOptions(std::move(texts));
    }
    template <class Item>
    static int OptionOf(const std::vector<Item>& items, const Item& item) {
        const auto found = std::ranges::find(items, item);
        return found == items.end() ? Engine::Dropdown::NO_OPTION : static_cast<int>(found - items.begin());
    }

private:
    Engine::WiredEvent onMobileAppilication;  // Each time it is shown on a phone or tablet.
};

}  // namespace Kelmor

#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Kelmor {

struct DailyConsumptionCharge;

/// One line of the accounts: a title, and a sum of money or a number of items. With `ignoreColor` a value is never
/// shown as negative.
class SummaryEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<SummaryEntry>& type);

    /// Keeps the title and the layout.
    void SetEntry(float value, bool ignoreColor = false);
    void SetEntry(std::string_view title, bool isNegative);
    void SetEntry(std::string_view title, float value, bool ignoreColor);
    void SetEntry(std::string_view title, float value, Engine::Sprite* icon, bool ignoreColor);
    /// The items that cover a household cost, or else its price.
    void SetEntry(const DailyConsumptionCharge& charge, bool ignoreColor);

    void SetLayout(bool isItem);
    void SetActive(bool active) { GetObject().SetActive(active); }

private:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Text> negativeIndicator;
    Engine::Ref<Engine::Text> rbText;
    Engine::Ref<Engine::Text> amountIndicator;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Color negativeColor, positiveColor;  // Of the title.
    Engine::Color negativeValueColor, positiveValueColor;
};

}  // namespace Kelmor

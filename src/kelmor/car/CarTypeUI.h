#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelmor {

class CarTypeSO;

/// Shows one figure of a vehicle class in a text.
class CarTypeUI : public Engine::Component {
public:
    enum class DisplayType { Price, MaxWeight };

    static void Describe(Engine::Type<CarTypeUI>& type);

    std::string GetDisplayValue() const;

private:
    void OnEnabled() override;

    Engine::Ref<CarTypeSO> carType;
    Engine::Ref<Engine::Text> priceText;
    DisplayType displayType = DisplayType::Price;
};

}  // namespace Kelmor

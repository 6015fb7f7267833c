#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class PlayerDataSO;

/// A label that shows the player's money, the day, or how much food is in the house.
class PlayerDataUI : public Engine::Component {
public:
    enum class Type { Money, Day, Food };

    static void Describe(Engine::Type<PlayerDataUI>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { UpdateValue(); }
    void OnDestroyed() override;

private:
    void UpdateValue();
    std::string GetValueText() const;

    Engine::Ref<PlayerDataSO> playerDataSO;
    Type type = Type::Money;
    Engine::Ref<Orvex::BaseEventChannelSO> onChangeChannel;
    Engine::Ref<Engine::Text> valueText;
    std::string prefixText;
};

}  // namespace Kelmor

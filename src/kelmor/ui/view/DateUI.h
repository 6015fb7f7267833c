#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class PlayerDataSO;

/// The date of the present day, in the player's format and language.
class DateUI : public Engine::Component {
public:
    static void Describe(Engine::Type<DateUI>& type);

    void UpdateDate() const;

protected:
    void OnCreated() override;
    void OnStarted() override { UpdateDate(); }
    void OnDestroyed() override;

private:
    Orvex::LocTextHelper prefixTextHelper;
    std::string customConjunction = "/";  // Between day, month and year.
    Engine::Ref<Engine::Text> dateText;
    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::BaseEventChannelSO> onChangeChannel;
};

}  // namespace Kelmor

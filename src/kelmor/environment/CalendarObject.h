#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class OffenseHolder;
class PlayerDataSO;

/// The calendar on the wall. Once drivers carry papers it is evidence, against their dates of expiry.
class CalendarObject : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarObject>& type);

    void UpdateCalender();
    void SetOffenseHolder();

private:
    void OnCreated() override;

    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel, updateChannel, setOffenseHolderChannel;
    Engine::Ref<Engine::Text> yearText, monthText, dayText;
    Engine::Ref<OffenseHolder> offenseHolder;
};

}  // namespace Kelmor

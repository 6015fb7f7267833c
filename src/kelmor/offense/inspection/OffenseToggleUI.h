#pragma once

#include "engine/scene/Component.h"
#include "kelmor/guide/GuideSO.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
class GuideEventChannelSO;

/// The button that switches offence mode. It stays hidden until there is an offence to look for.
class OffenseToggleUI : public Engine::Component {
public:
    static void Describe(Engine::Type<OffenseToggleUI>& type);

    void Initialize() { SetActiveToggle(false); }
    void SetActiveToggle(bool isActive);
    /// Shows the button if these chapters bring in a fine. Never hides it.
    void TryToSetActiveToggle(const GuideList& guideList);
    void ToggleOffenseState();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnDayPrepare(DaySO* daySO);
    void OffenseButtonOnClick();

    Engine::Ref<Engine::Button> offenseButton;
    Engine::Ref<Orvex::BaseEventChannelSO> toggleSetActiveOffenseChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onGameManagerInitializeChannel;
    Engine::Ref<GuideEventChannelSO> onUnlockNewGuidePageChannel;
    Engine::Ref<DayEventChannelSO> onDayPrepareChannel;
};

}  // namespace Kelmor

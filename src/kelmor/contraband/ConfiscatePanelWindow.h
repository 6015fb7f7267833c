#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Kelmor {

/// The small panel that asks before a trunk item is confiscated.
class ConfiscatePanelWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<ConfiscatePanelWindow>& type);

    void ConfiscateItem();

private:
    void OnInitialize() override;

    Engine::Ref<Engine::Button> confiscateButton;
    Engine::Ref<Orvex::BaseEventChannelSO> onClickConfiscateTrunkItemChannel;
};

}  // namespace Kelmor

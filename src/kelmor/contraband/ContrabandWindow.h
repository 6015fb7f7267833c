#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

class ConfiscatePanelWindow;
class TrunkItemEventChannelSO;
class TrunkItemSO;

/// The open trunk, with what the scan found in it. The item can be confiscated, once in a visit.
class ContrabandWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<ContrabandWindow>& type);

    /// Only a visit's first find counts.
    void SetTrunk(const Engine::Ref<TrunkItemSO>& trunkItem, int amount);
    void ResetData();
    void ToggleOpenConfiscatePanel();
    void ConfiscateTrunkItem();
    void AutoCloseWindow();

private:
    void OnInitialize() override;
    void OnOpenWindow() override;

    void SetImages(const TrunkItemSO& trunkItem);

    Engine::Ref<Engine::Image> trunkImage, itemImage, itemHighlightImage, itemAdditiveHighlightImage;
    Engine::Ref<Engine::Button> itemButton;
    Engine::Ref<Engine::Text> itemNameText;  // May be empty; else it names the item, in the current language.
    float autoCloseDelay = 0.7f;             // seconds
    Engine::Ref<ConfiscatePanelWindow> confiscatePanel;
    Engine::Ref<Orvex::BaseEventChannelSO> onClickConfiscateTrunkItemChannel, onConfiscateContrabandItemChannel,
        startActivityChannel;
    Engine::Ref<TrunkItemEventChannelSO> confiscateTrunkItemChannel, trunkItemFoundChannel;
    Engine::WiredEvent onTrunkItemSet, onTrunkItemConfiscated;

    Engine::Vec2 originalPosition{0};
    Engine::Ref<TrunkItemSO> trunkItemSO;
    int trunkItemAmount = 0;
    bool hasSetTrunk = false;
    bool hasTrunkItemConsfiscated = false;
};

}  // namespace Kelmor

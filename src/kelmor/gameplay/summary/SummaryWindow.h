#pragma once

#include <memory>
#include <span>

#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Orvex {
class BoolVariableSO;
class FadeEventChannelSO;
class IntVariableSO;
}  // namespace Orvex

namespace Kelmor {

class DaySO;
class PamphletEntryContainer;
class PaymentData;
class PlayerDataManager;
class ShopPanel;
class SummaryPanel;

/// The evening's accounts and the shop. It draws the accounts up and shows them; its close callback books them.
class SummaryWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<SummaryWindow>& type);

    /// From the day's visits. `catMoney` is in the player's money already.
    std::shared_ptr<SummaryData> GetSummaryData(std::span<const std::shared_ptr<PaymentData>> paymentRecords,
                                                const PlayerDataManager& player, MoneyObjectiveDataList objectiveDatas,
                                                const DaySO& today, float catMoney) const;
    /// From a game that was saved at the summary. Also puts the day's flyer and report counts back in their variables.
    std::shared_ptr<SummaryData> GetSummaryData(const SummaryData& lastSummaryData,
                                                MoneyObjectiveDataList objectiveDatas, const DaySO& today) const;

    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;
    void OpenWindow(const PlayerDataManager& player, std::shared_ptr<SummaryData> summary, const DaySO& today,
                    Engine::Callback<> onClose);
    /// Behind a fade, where it has a fade channel, and locked from the moment it is asked.
    void CloseWindow(bool useTransition) override;
    /// The accounts last opened, with what has been ticked in the shop. None before the first evening.
    const SummaryData* GetShownSummary() const { return summaryData.get(); }

    void OpenSummaryPanel();
    void OpenShopPanel();
    /// Leads to the shop, and out once the shop has been seen.
    void OnContinueButtonClick();

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;  // Of the whole window.
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Text> continueText;
    Orvex::LocTextHelper continueLocText;
    Orvex::LocTextHelper closeLocText;
    Orvex::LocTextHelper mainMenuLocText;
    Engine::Ref<Orvex::BoolVariableSO> backMainMenuVariable;
    Engine::Ref<PamphletEntryContainer> pamphletEntryContainer;
    Engine::Ref<SummaryPanel> summaryPanel;
    Engine::Ref<ShopPanel> shopPanel;
    Engine::Ref<Engine::Button> openSummaryButton;
    Engine::Ref<Engine::Button> openShopButton;
    Engine::Ref<Orvex::IntVariableSO> dailyGovernmentFlyerVariable;
    Engine::Ref<Orvex::BoolVariableSO> isJossRejectedVariable;
    Engine::Ref<Orvex::IntVariableSO> reportCounterVariable;
    Engine::Ref<Orvex::FadeEventChannelSO> fadeChannel;

    bool hasOpenUpgrades = false;
    std::shared_ptr<SummaryData> summaryData;
    int day = 0;
    Engine::Ref<const DaySO> daySO;
    Engine::Ref<const PlayerDataManager> dataManager;
};

}  // namespace Kelmor

#pragma once

#include <memory>

#include "kelmor/cashier/CashSO.h"
#include "kelmor/cashier/container/CashPanel.h"

namespace Kelmor {

class DocumentHolderButton;

/// The tray on which the driver's money lands. When it leaves, his papers go back to him.
class PaymentCashPanel : public CashPanel {
public:
    static void Describe(Engine::Type<PaymentCashPanel>& type);

    /// The driver hands his notes over one by one, the genuine ones first. Whatever already lies here stays.
    void SetPaymentCash(const CashList& cashList, const CashList& counterfeitCashList,
                        std::shared_ptr<OffenseData> offenseData, Engine::Callback<> onFinishAnimateCallback,
                        Engine::Callback<> onStartCallback);
    /// All at once.
    void AddCashFromDriver(const CashList& cashList, OffenseData* offenseData);

    bool IsAtRest() const override;
    void OnAcceptAnimateCash(Engine::Callback<> onFinishCallback) override;
    void OnRejectAnimateCash(Engine::Callback<> onFinishCallback) override;

protected:
    Engine::Vec2 GetRandomPositionInRect(const Engine::Rect& area, const Engine::Rect& object) const override;
    const CashUIAnimationParameters& GetToDriverParameter() const override { return paymentPanelToDriverParameter; }

private:
    using Send = void (CashPanel::*)(CashUI&, Engine::Callback<>) const;

    /// The notes from `firstCounterfeit` on carry the offence.
    Engine::Routine AnimateSetPaymentCashRoutine(CashList cashList, size_t firstCounterfeit,
                                                 std::shared_ptr<OffenseData> offenseData,
                                                 Engine::Callback<> onFinishAnimateCallback,
                                                 Engine::Callback<> onStartCallback);
    void AnimateCashFromDriverToPanel(CashUI& cashUI, Engine::Callback<> onFinishCallback);
    Engine::Routine ClearAway(Send send, Engine::Callback<> onFinishCallback);

    Engine::Ref<DocumentHolderButton> documentButton;
    CashUIAnimationParameters driverToPaymentPanelParameter{.doScale = true, .targetScale = 1, .startScaleAt = 0.1f};
    CashUIAnimationParameters paymentPanelToDriverParameter = CashUIAnimationParameters::ShrinkingAway();
};

}  // namespace Kelmor

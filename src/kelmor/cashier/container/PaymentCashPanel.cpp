/*
 * Flies the driver's payment on to the tray and clears it away when the visit ends. Genuine and
 * counterfeit notes travel in one list, split by an index, and set off one after another. On
 * clearing, the documents leave first and the notes follow, towards the till, their origin or the
 * driver, depending on the outcome and the configuration. In both directions the finishing
 * callback is tied to the last note, with a separate path for an empty list.
 */
#include "kelmor/cashier/container/PaymentCashPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/document/DocumentHolderButton.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"

namespace Kelmor {
namespace {

bool IsRectTransformInsideArea(const Engine::Transform& area, const Engine::Transform& object) {
    // Two opposite corners are enough for an upright rectangle. In an area from (0, 0) to (100,
    // 50), a note reaching 10 to either side of x = 95 ends at 105 and is outside.
    const Engine::Vec2 position = area.ToLocal(object.WorldPosition());
    const Engine::Rect bounds = area.LocalRect();
    return bounds.Contains(position + object.LocalRect().min) && bounds.Contains(position + object.LocalRect().max);
}

}  // namespace

ENGINE_REGISTER(PaymentCashPanel);

void PaymentCashPanel::Describe(Engine::Type<PaymentCashPanel>& type) {
    type.Base<CashPanel>()
        .Field("documentButton", &PaymentCashPanel::documentButton)
        .Field("driverToPaymentPanelParameter", &PaymentCashPanel::driverToPaymentPanelParameter)
        .Field("paymentPanelToDriverParameter", &PaymentCashPanel::paymentPanelToDriverParameter);
}

void PaymentCashPanel::SetPaymentCash(const CashList& cashList, const CashList& counterfeitCashList,
                                      std::shared_ptr<OffenseData> offenseData,
                                      Engine::Callback<> onFinishAnimateCallback, Engine::Callback<> onStartCallback) {
    CashList all = cashList;
    all.insert(all.end(), counterfeitCashList.begin(), counterfeitCashList.end());
    // The size of the first list marks the border: with 3 genuine and 2 counterfeit notes, entries
    // 3 and 4 get the offense data. The shared pointer keeps that data alive while the routine is
    // still creating notes.
    StartRoutine(AnimateSetPaymentCashRoutine(std::move(all), cashList.size(), std::move(offenseData),
                                              std::move(onFinishAnimateCallback), std::move(onStartCallback)));
}

void PaymentCashPanel::AddCashFromDriver(const CashList& cashList, OffenseData* offenseData) {
    // These set off together, and the offense data goes to each of them.
    for (const auto& cashSO : cashList) AnimateCashFromDriverToPanel(CreateCash(*cashSO, offenseData), nullptr);
}

bool PaymentCashPanel::IsAtRest() const {
    return std::ranges::none_of(cashUIList, [](const auto& cashUI) { return cashUI->IsFlying(); });
}

void PaymentCashPanel::OnAcceptAnimateCash(Engine::Callback<> onFinishCallback) {
    StartRoutine(ClearAway(&PaymentCashPanel::SendToCashier, std::move(onFinishCallback)));
}

void PaymentCashPanel::OnRejectAnimateCash(Engine::Callback<> onFinishCallback) {
    // Read once, so that the whole tray goes the same way.
    const bool undoesAll = GameConfigurationSO::ActiveConfiguration().disableDriverCorruptionOnReject;
    StartRoutine(ClearAway(undoesAll ? &PaymentCashPanel::SendToOrigin : &PaymentCashPanel::SendToDriver,
                           std::move(onFinishCallback)));
}

Engine::Vec2 PaymentCashPanel::GetRandomPositionInRect(const Engine::Rect& area, const Engine::Rect& object) const {
    // A note larger than the area in either direction leaves no room to choose: 60 by 60 in 100 by
    // 50 is centred.
    const bool fits = object.Size().x <= area.Size().x && object.Size().y <= area.Size().y;
    return fits ? CashPanel::GetRandomPositionInRect(area, object) : area.Center();
}

Engine::Routine PaymentCashPanel::AnimateSetPaymentCashRoutine(CashList cashList, size_t firstCounterfeit,
                                                               std::shared_ptr<OffenseData> offenseData,
                                                               Engine::Callback<> onFinishAnimateCallback,
                                                               Engine::Callback<> onStartCallback) {
    // The pause belongs to the start callback; without one, the first note sets off at once.
    if (onStartCallback) {
        onStartCallback();
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
    if (cashList.empty()) onFinishAnimateCallback();

    for (size_t i = 0; i < cashList.size(); ++i) {
        CashUI& cashUI = CreateCash(*cashList[i], i >= firstCounterfeit ? offenseData.get() : nullptr);
        AnimateCashFromDriverToPanel(cashUI, i + 1 == cashList.size() ? onFinishAnimateCallback : nullptr);
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
}

void PaymentCashPanel::AnimateCashFromDriverToPanel(CashUI& cashUI, Engine::Callback<> onFinishCallback) {
    cashUI.GetTransform().SetLocalScale({0, 0});
    cashUI.GetTransform().SetWorldPosition(GetDriverScreenPosition());
    // Runs on landing: a note that ended outside the spawn rectangle is put at a new place without
    // another flight, before the callback runs.
    const auto settle = [this, &cashUI, onFinishCallback] {
        if (!IsRectTransformInsideArea(*randomSpawnRect, cashUI.GetTransform())) {
            cashUI.GetTransform().SetWorldPosition(CalculateCashRandomPosition(cashUI));
        }
        onFinishCallback();
    };
    cashUI.AnimateCash(CalculateCashRandomPosition(cashUI), driverToPaymentPanelParameter, {this, settle});
}

Engine::Routine PaymentCashPanel::ClearAway(Send send, Engine::Callback<> onFinishCallback) {
    const auto notes = cashUIList;
    // The callback has one carrier: the last note if there are notes, otherwise the documents.
    // With neither, it runs at once.
    const Engine::Callback<> afterDocuments = notes.empty() ? onFinishCallback : nullptr;
    if (documentButton) {
        documentButton->AnimateToDriver(GetDriverScreenPosition(), afterDocuments);
    } else {
        afterDocuments();
    }

    for (const auto& cashUI : notes) {
        (this->*send)(*cashUI, cashUI == notes.back() ? onFinishCallback : nullptr);
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
}

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/cashier/container/CashContainer.h"

namespace Engine {
struct PointerEvent;
}  // namespace Engine

namespace Kelmor {

/// The till. It shows one note of each denomination as a button, never runs out, and swallows what is dropped on it.
class CashUIHolder : public CashContainer {
public:
    static void Describe(Engine::Type<CashUIHolder>& type);

    /// What a click on one of its notes does.
    void SetOnClickCallback(Engine::Callback<CashUI&> callback) { onClickCallback = std::move(callback); }
    /// Locking it also takes back a note that is being pulled out.
    void ToggleCashInteractable(bool interactable);
    /// In the world. Throws for a denomination that it has no button for.
    Engine::Vec2 GetCashPosition(const CashSO& cashSO) const;

    // The driver's notes that it has swallowed during this visit.
    virtual void ResetCashToGiveBack() { cashToGiveBackOnRejectPayment.clear(); }
    virtual float GetTotalCashToGiveBackValue() const { return TotalValue(cashToGiveBackOnRejectPayment); }
    /// They fly back to him, if the rules undo a refused visit.
    void OnRejectGiveBackCash(Engine::Callback<> onFinishCallback);

protected:
    void OnCreated() override;
    void OnCashDraggedIn(CashUI& cashUI) override;
    /// Puts a new note under the pointer, and hands it the rest of the gesture.
    virtual void SpawnAndDragCashUI(Engine::PointerEvent& event, CashSO& cashSO);
    virtual void UpdateCashButtons() const;

    std::vector<Engine::Ref<CashUI>> cashUIList;
    bool isInteractable = true;

private:
    void CheckDenominations(Engine::Findings& findings) const;
    void InitializeCashButtons();
    CashUI& CreateCash(CashSO& cashSO, Engine::Vec2 worldPosition);
    void ReturnDraggedCash(CashUI& cashUI, Engine::Vec2 initialCashPosition);
    Engine::Routine GiveBackCashRoutine(CashList cashList, Engine::Callback<> onFinishCallback);

    bool dragOutToSpawn = false;
    Engine::WiredEvent onSpawnCashEvent;
    CashUIAnimationParameters toDriverParameter = CashUIAnimationParameters::ShrinkingAway();

    Engine::Callback<CashUI&> onClickCallback;
    Engine::Ref<CashUI> pulledCash;  // The note that was pulled out last.
    CashList cashToGiveBackOnRejectPayment;
};

}  // namespace Kelmor

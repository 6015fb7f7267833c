#pragma once

#include <map>
#include <vector>

#include "kelmor/cashier/container/CashPanel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelmor {

class PamphletContainer;
class PamphletDropArea;
class PamphletUI;

/// The tray on which the player lays out the change, and with it perhaps a flyer.
class ChangeCashPanel : public CashPanel {
public:
    static void Describe(Engine::Type<ChangeCashPanel>& type);

    /// A new note flies here from the till.
    void AddChangeCash(CashSO& cashSO, OffenseData* offenseData);
    void ReturnAllCashToCashier();
    /// Its notes, its button and the flyers.
    void SetInteractable(bool interactable);
    PamphletContainer& GetPamphletContainer() const { return *pamphletContainer; }

    bool IsAtRest() const override;
    void OnAcceptAnimateCash(Engine::Callback<> onFinishCallback) override;
    void OnRejectAnimateCash(Engine::Callback<> onFinishCallback) override;

protected:
    void OnCreated() override;
    void OnCashRemoved(CashUI& cashUI) override { changePanelCashPositions.erase(&cashUI); }
    void OnSetEmpty() override;
    const CashUIAnimationParameters& GetToDriverParameter() const override { return changePanelToDriverParameter; }

private:
    void CheckSlots(Engine::Findings& findings) const;
    void AnimateCashFromCashier(CashUI& cashUI);
    const Engine::Transform& TakeNextSlot(const CashUI& cashUI);
    Engine::Routine ReturnAllCashRoutine();
    Engine::Routine HandOverChange(Engine::Callback<> onFinishCallback);
    void PamphletDropHandler(PamphletUI& pamphletUI) const;

    Engine::Ref<Engine::Button> returnAllCashButton;
    bool randomizeCashPosition = false;
    std::vector<Engine::Ref<Engine::Transform>> changePanelCashDummyPositions;  // The slots, in the order they fill.
    Engine::Ref<PamphletContainer> pamphletContainer;
    Engine::Ref<PamphletDropArea> pamphletDropArea;
    CashUIAnimationParameters fromCashierMoveParameter;
    CashUIAnimationParameters returnAllCashMoveParameter{.moveDuration = 0.3f};
    CashUIAnimationParameters changePanelToDriverParameter = CashUIAnimationParameters::ShrinkingAway();

    std::map<const CashUI*, const Engine::Transform*> changePanelCashPositions;  // The slot that each note was given.
    Engine::RoutineHandle returningAllCash;
};

}  // namespace Kelmor

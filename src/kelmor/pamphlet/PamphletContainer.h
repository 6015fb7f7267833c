#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"

namespace Orvex {
class BoolVariableSO;
}  // namespace Orvex

namespace Kelmor {

class DragAreaUIBehaviour;
class PamphletSO;
class PamphletUI;
class PamphletUIHolder;

/// The day's stacks of flyers, which become its children, and the one flyer that may be in play.
class PamphletContainer : public Engine::Component {
public:
    /// Each listener brings something from the driver, and calls what it is given when that has arrived.
    using Deliveries = Engine::Event<Engine::Callback<>>;

    static void Describe(Engine::Type<PamphletContainer>& type);

    // The stacks.
    void SpawnPamphletUIHolder(const std::vector<Engine::Ref<PamphletSO>>& pamphlets);
    void ClearPamphletUIHolderList();
    void RaiseEventWhenPamphletHolderSpawn(const PamphletSO& kind) const;
    void SetHolderInteractable(bool interactable) const;
    void EnablePamphletUIHolder() const { SetHolderInteractable(true); }
    bool NeedSendBackHolderToDriver() const;
    void TriggerSendBackHolder() const;

    // The flyer in play.
    bool CanTakePamphlet() const { return isInteractable && !pamphletUI; }
    void SetPamphletInPlay(PamphletUI& flyer);
    /// Only if it lies on the change panel.
    PamphletUI* GetOutcomePamphlet() const;
    void ClearPamphletUI();
    /// Locks the stacks too.
    void TogglePamphletInteractable(bool interactable);

    // After the outcome the flyer leaves; then the driver hands over his stacks, and a flyer that he has refused.
    Engine::Routine PamphletToDriverRoutine(Engine::Callback<> onFinishCallback, Engine::Vec2 driverPosition,
                                            CashUIAnimationParameters parameters);
    Engine::Routine PamphletToHolder(Engine::Callback<> onFinishCallback, CashUIAnimationParameters parameters);

    DragAreaUIBehaviour& GetInsideDragArea() const { return *pamphletInsideCashWindowDragArea; }
    DragAreaUIBehaviour& GetOutsideDragArea() const { return *pamphletOutsideCashWindowDragArea; }
    Engine::Object& GetParentInsideChangeCashPanel() const { return *pamphletParentInsideChangeCashPanel; }

    Deliveries onAnyPamphletHolderFromDriver, onAnyPamphletUIFromDriver;

private:
    void UpdatePamphletHolderState() const;
    void OnPamphletDestroy(PamphletUI& flyer);
    Engine::Vec2 GetHolderPosition(const PamphletUI& flyer) const;
    Engine::Routine MovePamphlet(Engine::Vec2 target, CashUIAnimationParameters parameters);
    Engine::Routine ReceiveFromDriver(Engine::Callback<> onFinishCallback);

    Engine::Ref<DragAreaUIBehaviour> pamphletInsideCashWindowDragArea, pamphletOutsideCashWindowDragArea;
    Engine::Ref<Engine::Object> pamphletParentInsideChangeCashPanel;
    /// Whether a stack of that type has been there today.
    Engine::Ref<Orvex::BoolVariableSO> dailyGovernmentEntryActiveVariable, dailyDemonstrantEntryActiveVariable;

    std::vector<Engine::Ref<PamphletUIHolder>> pamphletUIHolders;
    Engine::Ref<PamphletUI> pamphletUI;
    bool isInteractable = true;
    int pendingDeliveries = 0;
};

}  // namespace Kelmor

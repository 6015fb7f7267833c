#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/pamphlet/PamphletType.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

class DragAreaUIBehaviour;
class PamphletContainer;
class PamphletDropArea;
class PamphletSO;
class PamphletUI;

/// A stack of flyers of one kind, from which a press takes the top one. Some stacks lie there from the morning; others
/// are handed over by a driver as he leaves, and may be given back to one.
class PamphletUIHolder : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<PamphletUIHolder>& type);

    void Initialize(PamphletSO& kind, PamphletContainer& container);
    PamphletSO& GetPamphletSO() const { return *pamphletSO; }
    PamphletType GetPamphletType() const;
    PamphletContainer& GetContainer() const { return *pamphletContainer; }
    Engine::Vec2 GetDriverPosition() const;
    /// A flyer of its kind that is not in play.
    PamphletUI& CreatePamphletUI(DragAreaUIBehaviour& dragArea, Engine::Vec2 worldPosition);

    /// It is locked regardless while it is not shown, the desk is locked, or a flyer is in play.
    void ToggleInteractable(bool interactable);
    void UpdateState() const;
    /// Shows it.
    void SpawnPamphletUIHolder();

    /// Gives it back to the driver: now if it can, and otherwise when the next one pays.
    void TryTriggerSendBackHolder();
    bool CanTriggerSendBackHolder() const;
    /// Does nothing unless it can.
    void SendBackHolder();

    void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent&) override {}

protected:
    void OnCreated() override;
    void OnEnabled() override { SetHolderActivityBased(); }
    void OnDestroyed() override;

private:
    bool CanBeTakenFrom() const;
    void SpawnAndDragPamphletUI(Engine::PointerEvent& event);
    void OnPamphletDrop(PamphletUI& dropped) const;
    void SetShown(bool isShown);
    void SetPicture(const PamphletSO& kind) const;
    void SetHolderActivityBased();
    void PrepareAnimatePamphletUIHolder(Engine::Callback<> continuation);
    /// A locked likeness of the stack flies, lingers for some seconds, and goes.
    void FlyCopy(Engine::Transform& copy, Engine::Vec2 target, const CashUIAnimationParameters& parameters,
                 float linger, Engine::Callback<> onGone) const;
    Engine::Transform& CreateCopy(Engine::Vec2 worldPosition) const;

    Engine::Template<PamphletUI> pamphletUI;
    Engine::Ref<PamphletDropArea> pamphletDropArea;
    Engine::Ref<Engine::Button> button;
    std::vector<Engine::Ref<Engine::Image>> pamphletImages;
    std::vector<Engine::Ref<Engine::Object>> extraObjectFeedbacks;  // Active while it is shown.
    CashUIAnimationParameters defaultMoveParameter, sendBackAnimationParameter;
    Engine::Ref<Orvex::ComponentReferenceSO> driverReferenceSO;
    Engine::Ref<Orvex::BaseEventChannelSO> onCarReachTollBoothChannel;

    // Neither is set on a likeness.
    Engine::Ref<PamphletSO> pamphletSO;
    Engine::Ref<PamphletContainer> pamphletContainer;
    bool isInteractable = true;
    bool isPamphletHolderShown = true;
    bool triggerSendBackHolder = false;
};

}  // namespace Kelmor

#pragma once

#include "engine/scene/Component.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/pamphlet/PamphletType.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvex {
class IntVariableSO;
}  // namespace Orvex

namespace Kelmor {

class DragAreaUIBehaviour;
class PamphletContainer;
class PamphletDragBehaviour;
class PamphletUIHolder;

/// One flyer off a stack. It is small on the cash desk, and anywhere else it opens to its own size to be read.
class PamphletUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PamphletUI>& type);

    void Initialize(PamphletUIHolder& stack);
    PamphletType GetPamphletType() const;
    PamphletDragBehaviour& GetDragBehaviour() const { return *pamphletDragBehaviour; }

    bool IsOnChangeCashPanel() const { return isOnChangeCashPanel; }
    void SetOnChangeCashPanel(bool isOnPanel);
    void SetInsideCashWindow(bool isInside) { isInsideCashWindow = isInside; }
    /// In flight it cannot be touched, whatever this says.
    void SetInteractable(bool interactable);
    void PrepareDrag(DragAreaUIBehaviour& dragArea) const;
    /// It stays in play, for a driver who may yet hand it back.
    void MakeTransparent() const;

    /// Replaces any flight that it is on, whose callback is then never called.
    Engine::Tween AnimatePamphlet(Engine::Vec2 targetWorldPosition, const CashUIAnimationParameters& parameters,
                                  Engine::Callback<> onFinish);
    /// Puts it back on its stack.
    void AnimatePamphletToHolder();

    // What the driver makes of it.
    /// He takes it, and it counts for today.
    void AddDailyVariable(int amount) const;
    /// He will hand it back as the transaction ends.
    void RegisterPamphletUIRejectAnimation();

    Engine::Event<PamphletUI&> onPamphletDestroy;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    PamphletContainer& GetContainer() const;
    void FollowDrag();
    void SetSmallSize(bool isSmall);
    void ShowLargeContent(bool isShown) const;
    void UpdatePicture() const;
    void OnInvalidDrop(Engine::Vec2 initialPosition);
    void ApplyInteractable() const;
    void PrepareAnimatePamphletFromDriverToHolder(Engine::Callback<> onFinishCallback);

    Engine::Ref<Engine::Image> pamphletImage;
    Engine::Ref<PamphletDragBehaviour> pamphletDragBehaviour;
    Engine::Ref<Engine::Button> button, closeButton;
    Engine::Ref<Engine::Object> largeContent;  // Its words, which show only at full size.
    Engine::Vec2 pamphletSmallSize;
    CashUIAnimationParameters pamphletToChangePanelParameter, pamphletToHolderParameter, pamphletLargeToHolderParameter;
    Engine::Ref<Orvex::IntVariableSO> governmentDailyVariable, demonstrantDailyVariable;

    Engine::Ref<PamphletUIHolder> pamphletUIHolder;
    Engine::Vec2 pamphletOriginalSize;
    Engine::Tween flight;
    bool isInteractable = true;
    bool isOnChangeCashPanel = false;
    bool isInsideCashWindow = true;
    bool isInSmallSize = true;
};

}  // namespace Kelmor

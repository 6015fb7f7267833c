/*
 * Carries a flyer from its stack through dragging, resizing and flying to its end. The drag
 * behaviour first reports whether the handle is over the window, then its onDrag event makes
 * FollowDrag choose the parent and the size. Flights go through AnimatePamphlet, which keeps one
 * at a time and locks the flyer meanwhile. Initialize must come before anything that needs the
 * type, container or picture, since all are reached through pamphletUIHolder.
 */
#include "kelmor/pamphlet/PamphletUI.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/pamphlet/PamphletContainer.h"
#include "kelmor/pamphlet/PamphletDragBehaviour.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUIHolder.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletUI);

void PamphletUI::Describe(Engine::Type<PamphletUI>& type) {
    type.Required("pamphletImage", &PamphletUI::pamphletImage)
        .Required("pamphletDragBehaviour", &PamphletUI::pamphletDragBehaviour)
        .Required("button", &PamphletUI::button)
        .Required("closeButton", &PamphletUI::closeButton)
        .Field("largeContent", &PamphletUI::largeContent)
        .Required("pamphletSmallSize", &PamphletUI::pamphletSmallSize)
        .Field("pamphletToChangePanelParameter", &PamphletUI::pamphletToChangePanelParameter)
        .Field("pamphletToHolderParameter", &PamphletUI::pamphletToHolderParameter)
        .Field("pamphletLargeToHolderParameter", &PamphletUI::pamphletLargeToHolderParameter)
        .Required("governmentDailyVariable", &PamphletUI::governmentDailyVariable)
        .Required("demonstrantDailyVariable", &PamphletUI::demonstrantDailyVariable)
        .Action("SetInsideCashWindow", &PamphletUI::SetInsideCashWindow)
        .Action("PrepareDrag", &PamphletUI::PrepareDrag)
        .Action("AnimatePamphletToHolder", &PamphletUI::AnimatePamphletToHolder);
}

void PamphletUI::Initialize(PamphletUIHolder& stack) {
    // Stored first, because SetSmallSize picks the picture through the stack.
    pamphletUIHolder = &stack;
    SetSmallSize(true);
}

PamphletType PamphletUI::GetPamphletType() const {
    return pamphletUIHolder->GetPamphletType();
}

void PamphletUI::SetOnChangeCashPanel(bool isOnPanel) {
    isOnChangeCashPanel = isOnPanel;
    if (isOnPanel) GetObject().SetParent(&GetContainer().GetParentInsideChangeCashPanel());
}

void PamphletUI::SetInteractable(bool interactable) {
    isInteractable = interactable;
    ApplyInteractable();
}

void PamphletUI::PrepareDrag(DragAreaUIBehaviour& dragArea) const {
    // FollowDrag comes here at every drag, so the parent is set only when it changes.
    if (GetObject().Parent() != &dragArea.GetObject()) GetObject().SetParent(&dragArea.GetObject());
    pamphletDragBehaviour->SetDragArea(dragArea);
}

void PamphletUI::MakeTransparent() const {
    pamphletImage->SetAlpha(0);
    ShowLargeContent(false);
}

Engine::Tween PamphletUI::AnimatePamphlet(Engine::Vec2 targetWorldPosition, const CashUIAnimationParameters& parameters,
                                          Engine::Callback<> onFinish) {
    flight.Kill();
    flight = parameters.Animate(GetTransform(), targetWorldPosition, {this, [this, onFinish] {
                                                                          onFinish();
                                                                          ApplyInteractable();
                                                                      }});
    // Needs the new flight in place, since ApplyInteractable reads it to lock the flyer. The
    // landing callback applies the state again.
    ApplyInteractable();
    return flight;
}

void PamphletUI::AnimatePamphletToHolder() {
    // Cleared at takeoff, so the flyer no longer counts as lying on the panel while it flies back
    // to be destroyed.
    isOnChangeCashPanel = false;
    AnimatePamphlet(pamphletUIHolder->GetTransform().WorldPosition(), pamphletLargeToHolderParameter,
                    {&GetObject(), &Engine::Object::Destroy});
}

void PamphletUI::AddDailyVariable(int amount) const {
    // A flyer of type All raises neither count.
    if (GetPamphletType() == PamphletType::Gov) governmentDailyVariable->IncreaseValue(amount);
    if (GetPamphletType() == PamphletType::Demo) demonstrantDailyVariable->IncreaseValue(amount);
}

void PamphletUI::RegisterPamphletUIRejectAnimation() {
    GetContainer().onAnyPamphletUIFromDriver.Add({this, &PamphletUI::PrepareAnimatePamphletFromDriverToHolder});
}

void PamphletUI::OnCreated() {
    // Must be read before the first SetSmallSize, which overwrites the transform's size; otherwise
    // the flyer would open no larger than it is on the desk.
    pamphletOriginalSize = GetTransform().Size();
    pamphletDragBehaviour->onInvalidDrop.Add({this, &PamphletUI::OnInvalidDrop});
    pamphletDragBehaviour->onDrag.Add({this, &PamphletUI::FollowDrag});
    closeButton->onClick.AddListener({this, &PamphletUI::AnimatePamphletToHolder});
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &PamphletUI::UpdatePicture});
}

void PamphletUI::OnDestroyed() {
    // The service is no part of the flyer, so its listener, which points to this object, is
    // removed by hand.
    Engine::Service<Engine::Localization>().onLanguageChanged.RemoveAllOf(this);
    onPamphletDestroy.Raise(*this);
}

PamphletContainer& PamphletUI::GetContainer() const {
    return pamphletUIHolder->GetContainer();
}

void PamphletUI::FollowDrag() {
    PrepareDrag(isInsideCashWindow ? GetContainer().GetInsideDragArea() : GetContainer().GetOutsideDragArea());
    // Small inside and large outside is already right, so only a drag that crosses the window's
    // edge goes on to resize.
    if (isInSmallSize == isInsideCashWindow) return;

    SetSmallSize(isInsideCashWindow);
    // The large one may have been held by a corner, which the small one does not reach.
    if (isInSmallSize) GetTransform().SetWorldPosition(Engine::Service<Engine::Input>().PointerPosition());
}

void PamphletUI::SetSmallSize(bool isSmall) {
    isInSmallSize = isSmall;
    GetTransform().SetSize(isSmall ? pamphletSmallSize : pamphletOriginalSize);
    ShowLargeContent(!isSmall);
    UpdatePicture();
}

void PamphletUI::ShowLargeContent(bool isShown) const {
    closeButton->GetObject().SetActive(isShown);
    if (largeContent) largeContent->SetActive(isShown);
}

void PamphletUI::UpdatePicture() const {
    const PamphletSO& kind = pamphletUIHolder->GetPamphletSO();
    pamphletImage->SetSprite(isInSmallSize ? kind.smallImage.Get() : kind.largeLocalizeImage.GetSprite());
}

// Outside the window the flyer stays where it was let go. Inside, one that came from the change
// panel flies back to where it was picked up, and any other returns to its stack.
void PamphletUI::OnInvalidDrop(Engine::Vec2 initialPosition) {
    if (!isInsideCashWindow) {
        isOnChangeCashPanel = false;
    } else if (isOnChangeCashPanel) {
        // Dragging moved the flyer under a drag area, so landing must put it back under the panel
        // as well as keep the flag.
        AnimatePamphlet(initialPosition, pamphletToChangePanelParameter,
                        {this, [this] { SetOnChangeCashPanel(true); }});
    } else {
        AnimatePamphletToHolder();
    }
}

void PamphletUI::ApplyInteractable() const {
    // Unlocking in mid-flight is only remembered, and takes effect when this runs again after the
    // flight.
    const bool canBeTouched = isInteractable && !flight.IsActive();
    button->SetInteractable(canBeTouched);
    closeButton->SetInteractable(canBeTouched);
    pamphletDragBehaviour->SetInteractable(canBeTouched);
}

void PamphletUI::PrepareAnimatePamphletFromDriverToHolder(Engine::Callback<> onFinishCallback) {
    PamphletUI& copy =
        pamphletUIHolder->CreatePamphletUI(GetContainer().GetOutsideDragArea(), pamphletUIHolder->GetDriverPosition());
    // The flight locks the copy only until it lands; this keeps it locked after that.
    copy.SetInteractable(false);
    // The original stays until the copy lands, but may be destroyed sooner, hence the Ref and the
    // check. The callback comes last, to report the delivery once both are dealt with.
    const auto finish = [&copy, original = Engine::Ref<Engine::Object>(&GetObject()), onFinishCallback] {
        copy.GetObject().Destroy();
        if (original) original->Destroy();
        onFinishCallback();
    };
    copy.AnimatePamphlet(pamphletUIHolder->GetTransform().WorldPosition(), pamphletToHolderParameter, {&copy, finish});
}

}  // namespace Kelmor

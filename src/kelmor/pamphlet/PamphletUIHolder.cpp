/*
 * Runs one stack of flyers: whether it is shown, whether a flyer can be taken, and how the stack
 * travels to and from the driver. A left press creates a flyer, passes it the running drag and
 * reports it to the container. For a kind tied to activities, the car channel decides whether the
 * stack waits in the container's hand-over list, and it is shown once a copy has flown in. The
 * button is derived from isInteractable, isPamphletHolderShown and the container, so a change to
 * either flag is followed by UpdateState.
 */
#include "kelmor/pamphlet/PamphletUIHolder.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/DriverPosition.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/pamphlet/PamphletContainer.h"
#include "kelmor/pamphlet/PamphletDragBehaviour.h"
#include "kelmor/pamphlet/PamphletDropArea.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUI.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {
namespace {

constexpr float HAND_OVER_SCALE = 2;
constexpr float HAND_OVER_LINGER = 0.4f;  // seconds
constexpr float SEND_BACK_LINGER = 0.1f;

}  // namespace

ENGINE_REGISTER(PamphletUIHolder);

void PamphletUIHolder::Describe(Engine::Type<PamphletUIHolder>& type) {
    type.Required("pamphletUI", &PamphletUIHolder::pamphletUI)
        .Required("pamphletDropArea", &PamphletUIHolder::pamphletDropArea)
        .Required("button", &PamphletUIHolder::button)
        .Field("pamphletImages", &PamphletUIHolder::pamphletImages)
        .Field("extraObjectFeedbacks", &PamphletUIHolder::extraObjectFeedbacks)
        .Field("defaultMoveParameter", &PamphletUIHolder::defaultMoveParameter)
        .Field("sendBackAnimationParameter", &PamphletUIHolder::sendBackAnimationParameter)
        .Field("driverReferenceSO", &PamphletUIHolder::driverReferenceSO)
        .Required("onCarReachTollBoothChannel", &PamphletUIHolder::onCarReachTollBoothChannel)
        .Action("SpawnPamphletUIHolder", &PamphletUIHolder::SpawnPamphletUIHolder)
        .Action("TryTriggerSendBackHolder", &PamphletUIHolder::TryTriggerSendBackHolder);
}

// Both pointers are set before SetShown, which ends in UpdateState and so asks the container;
// without one the button would stay locked. A kind with isSpawnBaseOnActivity starts hidden and
// waits for a car that brings it.
void PamphletUIHolder::Initialize(PamphletSO& kind, PamphletContainer& container) {
    pamphletSO = &kind;
    pamphletContainer = &container;
    pamphletDropArea->SetPamphletType(kind.pamphletType);
    SetPicture(kind);
    SetShown(!kind.isSpawnBaseOnActivity);
}

PamphletType PamphletUIHolder::GetPamphletType() const {
    return pamphletSO->pamphletType;
}

Engine::Vec2 PamphletUIHolder::GetDriverPosition() const {
    return GetDriverScreenPosition(driverReferenceSO);
}

PamphletUI& PamphletUIHolder::CreatePamphletUI(DragAreaUIBehaviour& dragArea, Engine::Vec2 worldPosition) {
    PamphletUI& flyer = pamphletUI.Instantiate(&dragArea.GetObject());
    flyer.Initialize(*this);
    flyer.GetTransform().SetWorldPosition(worldPosition);
    return flyer;
}

void PamphletUIHolder::ToggleInteractable(bool interactable) {
    isInteractable = interactable;
    UpdateState();
}

// Works the button out afresh, so it has to run again whenever something that CanBeTakenFrom reads
// has changed, the container's answer included.
void PamphletUIHolder::UpdateState() const {
    button->SetInteractable(CanBeTakenFrom());
}

void PamphletUIHolder::SpawnPamphletUIHolder() {
    // Set before SetShown, so that its refresh of the button sees both flags. This also lifts a
    // lock left by ToggleInteractable(false).
    isInteractable = true;
    SetShown(true);
}

// The request outlives a failed attempt: the flag stays set until a later SendBackHolder finds the
// stack shown and active.
void PamphletUIHolder::TryTriggerSendBackHolder() {
    triggerSendBackHolder = true;
    SendBackHolder();
}

bool PamphletUIHolder::CanTriggerSendBackHolder() const {
    return pamphletSO && isPamphletHolderShown && GetObject().IsActive() && triggerSendBackHolder;
}

void PamphletUIHolder::SendBackHolder() {
    if (!CanTriggerSendBackHolder()) return;
    // Clearing the flag makes one request send the stack back once. The stack's own object goes
    // inactive here, so a copy under the drag area plays the flight instead, starting where the
    // stack lay.
    triggerSendBackHolder = false;
    SetShown(false);
    GetObject().SetActive(false);
    FlyCopy(CreateCopy(GetTransform().WorldPosition()), GetDriverPosition(), sendBackAnimationParameter,
            SEND_BACK_LINGER, nullptr);
}

// onClick is invoked for a left press even when no flyer can be taken; other buttons do nothing at
// all.
void PamphletUIHolder::OnInitializePotentialDrag(Engine::PointerEvent& event) {
    if (!event.IsLeftButton()) return;
    if (CanBeTakenFrom()) SpawnAndDragPamphletUI(event);
    button->onClick.Invoke();
}

void PamphletUIHolder::OnCreated() {
    // SetHolderActivityBased can deactivate this object, so the registration lasts from creation
    // to destruction. Tied to enabling instead, an inactive stack would miss the very car that
    // brings it.
    onCarReachTollBoothChannel->RegisterListener({this, &PamphletUIHolder::SetHolderActivityBased});
    pamphletDropArea->onPamphletDrop.Add({this, &PamphletUIHolder::OnPamphletDrop});
}

void PamphletUIHolder::OnDestroyed() {
    onCarReachTollBoothChannel->RemoveListener({this, &PamphletUIHolder::SetHolderActivityBased});
}

bool PamphletUIHolder::CanBeTakenFrom() const {
    return isInteractable && isPamphletHolderShown && pamphletContainer && pamphletContainer->CanTakePamphlet();
}

void PamphletUIHolder::SpawnAndDragPamphletUI(Engine::PointerEvent& event) {
    button->Deselect();
    PamphletUI& flyer = CreatePamphletUI(pamphletContainer->GetInsideDragArea(), event.position);
    // The press landed on the stack, so the new flyer must take over the drag to follow the
    // pointer.
    flyer.GetDragBehaviour().TakeOver(event);
    pamphletContainer->SetPamphletInPlay(flyer);
}

void PamphletUIHolder::OnPamphletDrop(PamphletUI& dropped) const {
    // A flyer of another kind is left alone. The first test keeps a copy, which has no pamphletSO,
    // from reading its kind through null.
    if (pamphletSO && dropped.GetPamphletType() == GetPamphletType()) dropped.GetObject().Destroy();
}

void PamphletUIHolder::SetShown(bool isShown) {
    isPamphletHolderShown = isShown;
    for (const auto& object : extraObjectFeedbacks) object->SetActive(isShown);
    UpdateState();
}

void PamphletUIHolder::SetPicture(const PamphletSO& kind) const {
    for (const auto& image : pamphletImages) image->SetSprite(kind.smallImage);
}

void PamphletUIHolder::SetHolderActivityBased() {
    if (!pamphletSO || !pamphletSO->isSpawnBaseOnActivity) return;
    const GameManager* gameManager = GameManager::FindInstance();
    const auto isCurrent = [gameManager](const auto& visit) { return visit == gameManager->GetCurrentActivity(); };
    // The null test comes first, because isCurrent reads through gameManager. With no manager the
    // stack counts as not brought.
    const bool isBroughtByThisCar = gameManager && std::ranges::any_of(pamphletSO->activitySO, isCurrent);

    auto& waiting = pamphletContainer->onAnyPamphletHolderFromDriver;
    // Both OnEnabled and the car channel run this method, so the old entry is removed before one
    // is added; otherwise one hand-over could play twice.
    waiting.RemoveAllOf(this);
    if (isBroughtByThisCar) waiting.Add({this, &PamphletUIHolder::PrepareAnimatePamphletUIHolder});
    // A stack that already lies on the desk stays active when a car that does not bring it
    // arrives.
    GetObject().SetActive(isBroughtByThisCar || isPamphletHolderShown);
}

// Plays the hand-over with an enlarged copy while the stack itself is still hidden. Once the copy
// is gone, the continuation runs first, then the container's event, and the stack is shown last.
void PamphletUIHolder::PrepareAnimatePamphletUIHolder(Engine::Callback<> continuation) {
    Engine::Transform& copy = CreateCopy(GetDriverPosition());
    copy.SetLocalScale(Engine::Vec2(HAND_OVER_SCALE));
    FlyCopy(copy, GetTransform().WorldPosition(), defaultMoveParameter, HAND_OVER_LINGER,
            {this, [this, continuation] {
                 continuation();
                 pamphletContainer->RaiseEventWhenPamphletHolderSpawn(*pamphletSO);
                 SpawnPamphletUIHolder();
             }});
}

void PamphletUIHolder::FlyCopy(Engine::Transform& copy, Engine::Vec2 target,
                               const CashUIAnimationParameters& parameters, float linger,
                               Engine::Callback<> onGone) const {
    parameters.Animate(copy, target, nullptr);
    Engine::Tweens::After(parameters.moveDuration + linger, {&copy, [&copy, onGone] {
                                                                 copy.GetObject().Destroy();
                                                                 onGone();
                                                             }});
}

// Initialize is not called on the copy, so it has no container and CanBeTakenFrom stays false for
// it. Its picture therefore has to be set by hand.
Engine::Transform& PamphletUIHolder::CreateCopy(Engine::Vec2 worldPosition) const {
    PamphletUIHolder& copy =
        pamphletSO->pamphletUIHolder.Instantiate(&pamphletContainer->GetInsideDragArea().GetObject());
    copy.SetPicture(*pamphletSO);
    copy.button->SetEnabled(false);
    copy.GetTransform().SetWorldPosition(worldPosition);
    return copy.GetTransform();
}

}  // namespace Kelmor

/*
 * Moves and turns a sticker in answer to events from its drag behaviour, which OnCreated connects
 * to the methods here. A pick-up lifts the sticker out of its area. A valid drop lands it where it
 * is, while an invalid one flies it back first. Land ends both paths by telling listeners whether
 * the sticker lies in the tray or on a page. `originalPosition` and `flightArea` hold the way home
 * and must be current before a flight starts, because a press can catch the sticker in the air.
 * Turning is separate: `startRotate` marks a turn in progress and keeps the start and finish
 * events in pairs.
 */
#include "kelmor/diary/sticker/DecorationEntry.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/PointerTrigger.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/diary/sticker/DecorationDragBehaviour.h"
#include "kelmor/diary/sticker/DecorationDropArea.h"
#include "kelmor/diary/sticker/DecorationWindow.h"
#include "kelmor/ui/window/SendToTopUIBehaviour.h"

namespace Kelmor {

using Engine::Vec2;

namespace {

// AngleOf gives 90 for a pointer straight above, and 90 - 90 = 0 leaves the sticker upright.
constexpr float TOP_TOWARDS_POINTER = -90;    // degrees
// Compared with a squared length, so the shortest movement that counts is 0.1 long.
constexpr float LEAST_SQUARED_DELTA = 0.01f;  // A smaller movement has no direction to speak of.

// Degrees from the positive x axis, between -180 and 180: (1, 0) gives 0 and (0, 1) gives 90.
float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / Engine::DEGREES_TO_RADIANS;
}

}  // namespace

ENGINE_REGISTER(DecorationEntry);

void DecorationEntry::Describe(Engine::Type<DecorationEntry>& type) {
    using Self = DecorationEntry;
    // The two Required references are used without a null check, while the gizmo and the mobile
    // trigger may be left empty and are tested before use.
    type.Base<BaseDecorationEntry>()
        .Required("dragBehaviour", &Self::dragBehaviour)
        .Required("sendToTopBehaviour", &Self::sendToTopBehaviour)
        .Field("returnDragMoveParameter", &Self::returnDragMoveParameter)
        .Field("freeRotation", &Self::freeRotation)
        .Field("rotateWithPosition", &Self::rotateWithPosition)
        .Field("rotationAngle", &Self::rotationAngle)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("rotateGizmoObject", &Self::rotateGizmoObject)
        .Field("mobileRotateTrigger", &Self::mobileRotateTrigger)
        .Field("mobileRotateStartAngle", &Self::mobileRotateStartAngle)
        .Field("onPickupEvent", &Self::onPickupEvent)
        .Field("onDropOnWindow", &Self::onDropOnWindow)
        .Field("onDropOnJournal", &Self::onDropOnJournal)
        .Field("onStartRotate", &Self::onStartRotate)
        .Field("onFinishRotate", &Self::onFinishRotate)
        .Action("HideRotateGizmo", &Self::HideRotateGizmo)
        .Action("RotateDecoration", &Self::RotateDecoration);
}

void DecorationEntry::OnCreated() {
    using Self = DecorationEntry;
    dragBehaviour->SetEntry(this);
    // A press finds the area under the sticker's middle, and there may be none.
    if (auto* area = GetObject().GetComponentInParents<DecorationDropArea>()) {
        dragBehaviour->ForceSetParentTransform(&area->GetTransform());
    }
    dragBehaviour->RegisterOnPickUpListener({this, &Self::OnPickUpCallback});
    dragBehaviour->RegisterOnInvalidDropListener({this, &Self::OnInvalidDropCallback});
    dragBehaviour->RegisterOnDropListener({this, &Self::OnDropCallback});
    // Both ways of turning are connected, but `rotateWithPosition` lets only one of them past its
    // guard. The handlers are virtual, so a subclass can switch turning off with empty overrides.
    dragBehaviour->onStartRotateWithDeltaEvent.AddListener({this, &Self::StartRotateWithDelta});
    dragBehaviour->onStartRotateWithPositionEvent.AddListener({this, &Self::StartRotateWithPosition});
    dragBehaviour->finishRotateEvent.AddListener({this, &Self::FinishRotate});
    dragBehaviour->onDeselectEvent.AddListener({this, &Self::HideRotateGizmo});
    dragBehaviour->onDoubleClickEvent.AddListener({this, &Self::RotateDecoration});
    dragBehaviour->onRightClickEvent.AddListener({this, &Self::RotateDecoration});
    RegisterMobileRotateEvents();
}

void DecorationEntry::RegisterMobileRotateEvents() {
    if (!mobileRotateTrigger) return;
    mobileRotateTrigger->On(Engine::PointerAction::Drag).Add({this, &DecorationEntry::StartRotateMobile});
    mobileRotateTrigger->On(Engine::PointerAction::Up).Add({this, [this](Engine::PointerEvent&) { FinishRotate(); }});
}

// Fires the page event directly, without looking at the parent area as InvokeDropPositionEvent
// does.
void DecorationEntry::SetDecoration(const DiaryDecorationData& placement) {
    BaseDecorationEntry::SetDecoration(placement);
    onDropOnJournal.Invoke();
}

// The base call goes first, because the behaviours follow IsActive() and not the wish passed in.
void DecorationEntry::SetActiveBehaviour(bool wantsActive) {
    BaseDecorationEntry::SetActiveBehaviour(wantsActive);
    dragBehaviour->SetEnabled(IsActive());
    sendToTopBehaviour->isActive = IsActive();
    if (IsAttachedDecoration()) SetColorIndicator(wantsActive);
}

std::shared_ptr<DiaryDecorationData> DecorationEntry::GetDecorationData() const {
    return std::make_shared<DiaryDecorationData>(*this);
}

// Moving.

void DecorationEntry::OnPickUpCallback() {
    // Must be tested before Lift, which kills the flight. In flight, `originalPosition` already
    // holds the target and is kept: a sticker caught halfway from (0, 0) to (100, 0) goes back to
    // (100, 0) after an invalid drop, not to (50, 0).
    if (flight.IsActive()) {
        dragBehaviour->ForceSetParentTransform(flightArea.Get());  // Caught in the air, it belongs where it was going.
    } else {
        originalPosition = CurrentRect().WorldPosition();
    }
    Lift();
    onPickupEvent.Invoke();
    ShowRotateGizmo();
}

void DecorationEntry::OnDropCallback() {
    onDecorationDropEvent.Raise(*this);
    Land(CurrentRect().WorldPosition(), ParentArea());
}

// The drop event is raised on release, but the tray-or-page event waits until the flight ends in
// Land.
void DecorationEntry::OnInvalidDropCallback(Vec2) {
    onDecorationDropEvent.Raise(*this);
    FlyTo(originalPosition, returnDragMoveParameter, {this, [this] { Land(originalPosition, ParentArea()); }});
}

// The caller sets the drag behaviour's parent area beforehand, since that area is remembered here
// for a sticker caught on the way. The target becomes the new home position for the same reason.
void DecorationEntry::FlyTo(Vec2 target, const CashUIAnimationParameters& parameters, Engine::Callback<> onLanded) {
    Lift();
    originalPosition = target;
    flightArea = dragBehaviour->ParentEntryTransform();
    flight = parameters.Animate(CurrentRect(), target, std::move(onLanded));
}

// `parent` is only where the object hangs. The event asks ParentArea, which prefers the drag
// behaviour's area, so a sticker put into the tray's container still counts as in the tray. The
// event comes last because ParentArea may fall back on the new parent.
void DecorationEntry::Land(Vec2 position, Engine::Object& parent) {
    CurrentRect().SetWorldPosition(position);
    GetObject().SetParent(&parent);
    InvokeDropPositionEvent();
}

void DecorationEntry::Lift() {
    flight.Kill();
    if (Engine::Transform* dragArea = dragBehaviour->GetDragAreaTransform())
        GetObject().SetParent(&dragArea->GetObject());
}

// A lifted sticker hangs under the drag area, so its real parent can't tell where it belongs and
// serves only as a fallback.
Engine::Object& DecorationEntry::ParentArea() const {
    const Engine::Transform* area = dragBehaviour->ParentEntryTransform();
    return area ? area->GetObject() : *Engine::Ref(GetObject().Parent());
}

// Without a window the sticker counts as lying on a page.
void DecorationEntry::InvokeDropPositionEvent() {
    const bool isInTray = decorationWindow && &ParentArea() == &decorationWindow->GetDropArea().GetObject();
    (isInTray ? onDropOnWindow : onDropOnJournal).Invoke();
}

// Turning.

void DecorationEntry::ShowRotateGizmo() {
    if (rotateGizmoObject) rotateGizmoObject->SetActive(true);
}

void DecorationEntry::HideRotateGizmo() {
    if (rotateGizmoObject) rotateGizmoObject->SetActive(false);
}

// Stepwise turning is for stickers without free rotation. At -45 degrees a step, eight steps make
// a full turn.
void DecorationEntry::RotateDecoration() {
    if (!freeRotation) CurrentRect().SetLocalRotation(CurrentRect().LocalRotation() + rotationAngle);
}

void DecorationEntry::StartRotateWithPosition(Vec2 position) {
    TurnTowards(position, TOP_TOWARDS_POINTER);
}

void DecorationEntry::TurnTowards(Vec2 position, float startAngle) {
    if (!freeRotation || !rotateWithPosition) return;
    // The pointer is given in screen points, so the sticker's position is converted before the two
    // are subtracted. With the pointer directly to the right, the angle is 0 - 90 = -90 and the
    // sticker's top points right.
    const Vec2 objectScreenPos = Engine::ScreenViewOf(GetObject()).Point(CurrentRect().WorldPosition());
    CurrentRect().SetWorldRotation(AngleOf(position - objectScreenPos) + startAngle);
    BeginRotate();
}

// Sets only the goal; OnUpdate does the turning, frame by frame.
void DecorationEntry::StartRotateWithDelta(Vec2 delta) {
    if (!freeRotation || rotateWithPosition || glm::dot(delta, delta) < LEAST_SQUARED_DELTA) return;
    currentAngle = CurrentRect().WorldRotation();
    targetAngle = AngleOf(delta);
    BeginRotate();
}

void DecorationEntry::StartRotateMobile(Engine::PointerEvent& event) {
    TurnTowards(event.position, mobileRotateStartAngle);
    StartRotateWithDelta(event.delta);
}

void DecorationEntry::OnUpdate() {
    if (!startRotate || rotateWithPosition) return;
    // Takes the short way round: from 10 to 350 degrees the difference is 340, which becomes -20.
    float shorterWay = Engine::WrapDegrees(targetAngle - currentAngle);
    if (shorterWay > 180) shorterWay -= 360;
    // Covers a share of what is left, so the turn slows as it nears the goal. At a speed of 2.5, a
    // frame longer than 0.4 seconds would overshoot without the clamp.
    currentAngle += Engine::Clamp01(Engine::Time::Delta() * rotationSpeed) * shorterWay;
    CurrentRect().SetWorldRotation(currentAngle);
}

// Runs on every drag event, but the exchange lets only the first one of a turn fire the event.
void DecorationEntry::BeginRotate() {
    if (!std::exchange(startRotate, true)) onStartRotate.Invoke();
}

void DecorationEntry::FinishRotate() {
    if (std::exchange(startRotate, false)) onFinishRotate.Invoke();
}

}  // namespace Kelmor

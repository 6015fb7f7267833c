/*
 * Turns an object into a sticker, either fresh from its kind or restored from a saved placement,
 * and governs whether it reacts to the player. Both ways pass through the SetDecoration that takes
 * a kind, which sets the pictures. Restoring also keeps a copy of the placement, and that copy is
 * what marks the sticker as attached. The active state is set separately, by a call to
 * SetActiveBehaviour afterwards.
 */
#include "kelmor/diary/sticker/BaseDecorationEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/diary/DiarySandboxManager.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/sticker/DecorationWindow.h"

namespace Kelmor {

void BaseDecorationEntry::Describe(Engine::Type<BaseDecorationEntry>& type) {
    using Self = BaseDecorationEntry;
    type.Field("image", &Self::image)
        .Field("additionalImages", &Self::additionalImages)
        .Field("clickAreaImage", &Self::clickAreaImage)
        .Field("additionalClickAreaImages", &Self::additionalClickAreaImages)
        .Required("rectTransform", &Self::rectTransform)
        .Required("button", &Self::button)
        .Field("decorationSO", &Self::decorationSO)
        .Field("imageIndicator", &Self::imageIndicator)
        .Field("normalColor", &Self::normalColor)
        .Field("attachedColor", &Self::attachedColor)
        .Field("onActiveNormalEvent", &Self::onActiveNormalEvent)
        .Field("onActiveAttachedEvent", &Self::onActiveAttachedEvent)
        .Action("SetActiveBehaviour", &Self::SetActiveBehaviour);
}

void BaseDecorationEntry::SetDecoration(DiaryDecorationSO& kind, DropCallback onDropEvent, DecorationWindow* tray) {
    // The kind is stored before SetImages, which reads its sprites from decorationSO.
    decorationSO = &kind;
    decorationWindow = tray;
    SetImages();
    if (kind.overrideSize) rectTransform->SetSizeDelta(kind.size);
    onDecorationDropEvent.Add(std::move(onDropEvent));
}

void BaseDecorationEntry::SetDecoration(const DiaryDecorationData& placement) {
    RestoreRect(placement);
    rectTransform->SetWorldRotation(placement.rotation.z);
}

// The placement must have a kind, as it is dereferenced here. The rotation is left to the caller,
// so a derived class can restore the rectangle and treat the turn in its own way.
void BaseDecorationEntry::RestoreRect(const DiaryDecorationData& placement) {
    decorationData = placement;
    // This call is virtual, so an override runs here, with decorationData already in place.
    SetDecoration(*placement.decorationSO, nullptr, nullptr);
    // Comes after SetDecoration, which may apply the size of the kind. If the kind says 100 by 100
    // and the sticker was saved at 150 by 120, it ends at 150 by 120.
    rectTransform->SetSizeDelta(placement.overrideSize);
    rectTransform->SetPivot(placement.originalPivot);
    rectTransform->SetAnchors(placement.originalAnchorMin, placement.originalAnchorMax);
    // Measured against the anchors and pivot, so it is set after them.
    rectTransform->SetAnchoredPosition(placement.anchoredPosition);
}

void BaseDecorationEntry::SetImages() {
    if (image) image->SetSprite(decorationSO->stikerSprite);
    for (const auto& other : additionalImages) other->SetSprite(decorationSO->stikerSprite);
    if (clickAreaImage) clickAreaImage->SetSprite(decorationSO->GetClickAreaSprite());
    for (const auto& other : additionalClickAreaImages) other->SetSprite(decorationSO->GetClickAreaSprite());
}

// A wish for true is refused while the sticker is attached: a restored one stays inactive outside
// the sandbox and becomes active inside it. Without the raycast target, the main image no longer
// catches the pointer.
void BaseDecorationEntry::SetActiveBehaviour(bool wantsActive) {
    isActive = wantsActive && !IsAttachedDecoration();
    button->SetInteractable(isActive);
    if (image) image->SetRaycastTarget(isActive);
}

bool BaseDecorationEntry::IsAttachedDecoration() const {
    return decorationData && !DiarySandboxManager::IsSandboxMode();
}

void BaseDecorationEntry::SetColorIndicator(bool isDisabled) {
    // Without an indicator the button and the two events are left alone as well, not just the
    // colour.
    if (!imageIndicator) return;
    button->SetEnabled(!isDisabled);
    imageIndicator->SetColor(isDisabled ? attachedColor : normalColor);
    (isDisabled ? onActiveAttachedEvent : onActiveNormalEvent).Invoke();
}

void BaseDecorationEntry::InstantTransitionButton() {
    button->SnapLook();
}

}  // namespace Kelmor

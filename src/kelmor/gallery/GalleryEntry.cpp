/*
 * Shows one gallery item as a button with a title and a thumbnail, locked or unlocked. SetEntry
 * stores the item, its state and the click action, then UpdateState draws them; a language change
 * draws them again from the same stored values.
 */
#include "kelmor/gallery/GalleryEntry.h"

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

ENGINE_REGISTER(GalleryEntry);

void GalleryEntry::Describe(Engine::Type<GalleryEntry>& type) {
    using Self = GalleryEntry;
    type.Required("button", &Self::button)
        .Required("thumbnailImage", &Self::thumbnailImage)
        .Required("titleText", &Self::titleText)
        .Field("unlockColor", &Self::unlockColor)
        .Field("lockedColor", &Self::lockedColor)
        .Field("hideTitleWhenLocked", &Self::hideTitleWhenLocked)
        .Field("lockedTextHelper", &Self::lockedTextHelper)
        .Field("onUnlockEvent", &Self::onUnlockEvent)
        .Field("onLockEvent", &Self::onLockEvent)
        .Field("onSuccessClick", &Self::onSuccessClick)
        .Field("onFailureClick", &Self::onFailureClick);
}

void GalleryEntry::OnCreated() {
    // Reads the stored action at the moment of the click, so SetEntry can replace it without
    // adding another listener.
    button->onClick.AddListener({this, [this] { onClickAction(*this); }});
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &GalleryEntry::UpdateState});
}

void GalleryEntry::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.RemoveAllOf(this);
}

void GalleryEntry::SetEntry(GallerySO* item, bool isItemUnlocked, ClickAction onClick) {
    gallerySO = item;
    isUnlocked = isItemUnlocked;
    onClickAction = std::move(onClick);
    UpdateState();
}

void GalleryEntry::UpdateState() const {
    // The language can change before SetEntry has supplied an item.
    if (!gallerySO) return;
    // A locked item shows the substitute text only if hideTitleWhenLocked is set; otherwise its
    // real title appears. The thumbnail is shown in both states and differs only in tint.
    titleText->SetText(!isUnlocked && hideTitleWhenLocked ? lockedTextHelper.Text() : gallerySO->TitleText());
    thumbnailImage->SetSprite(gallerySO->ThumbnailImage());
    thumbnailImage->SetColor(isUnlocked ? unlockColor : lockedColor);
    (isUnlocked ? onUnlockEvent : onLockEvent).Invoke();
}

}  // namespace Kelmor

/*
 * Keeps one gallery item, its unlocked flag and the click callback that GalleryPanel hands over
 * through SetEntry. A panel reuses its tiles, so the same entry can be given another item each
 * time its page opens. GalleryWindow reads the item and the flag back when the tile is to be
 * shown, and reports the outcome through ClickEvent.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/gallery/GallerySO.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

/// One tile of the gallery: an item's picture and title, darkened and nameless while it is locked.
class GalleryEntry : public Engine::Component {
public:
    using ClickAction = Engine::Callback<const GalleryEntry&>;

    static void Describe(Engine::Type<GalleryEntry>& type);

    GallerySO* GetGallerySO() const { return gallerySO.Get(); }
    bool IsUnlocked() const { return isUnlocked; }

    void SetEntry(GallerySO* item, bool isItemUnlocked, ClickAction onClick);
    void UpdateState() const;
    // Runs just one of the two wired events and leaves onClickAction alone, so
    // GalleryWindow::ShowGallery can call it from that action without looping.
    void ClickEvent(bool isSuccess) const { (isSuccess ? onSuccessClick : onFailureClick).Invoke(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> thumbnailImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Color unlockColor{1, 1, 1, 1};
    Engine::Color lockedColor{0, 0, 0, 1};
    bool hideTitleWhenLocked = true;
    Orvex::LocTextHelper lockedTextHelper{"???"};
    Engine::WiredEvent onUnlockEvent, onLockEvent;
    Engine::WiredEvent onSuccessClick, onFailureClick;

    Engine::Ref<GallerySO> gallerySO;
    bool isUnlocked = false;
    ClickAction onClickAction;
};

}  // namespace Kelmor

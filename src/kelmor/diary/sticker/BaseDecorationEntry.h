#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/diary/record/DiaryDecorationData.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelmor {

class DecorationDragBehaviour;
class DecorationWindow;

/// Whatever can lie in the sticker tray or on a page. One that was restored from a placement is attached: outside the
/// sandbox nothing makes it movable again.
class BaseDecorationEntry : public Engine::Component {
public:
    using DropCallback = Engine::Callback<BaseDecorationEntry&>;

    static void Describe(Engine::Type<BaseDecorationEntry>& type);

    /// Makes it a sticker of that kind. There may be no tray.
    virtual void SetDecoration(DiaryDecorationSO& kind, DropCallback onDropEvent, DecorationWindow* tray);
    /// Restores it from a placement.
    virtual void SetDecoration(const DiaryDecorationData& placement);
    /// Makes it movable, or not. It is seen either way.
    virtual void SetActiveBehaviour(bool wantsActive);
    virtual DecorationDragBehaviour* GetDragBehaviour() const { return nullptr; }
    /// Whether it is worth saving.
    virtual bool IsValidDecoration() const { return true; }

    DiaryDecorationSO* GetDecorationSO() const { return decorationSO.Get(); }
    Engine::Transform& CurrentRect() const { return *rectTransform; }
    bool IsActive() const { return isActive; }
    bool IsAttachedDecoration() const;
    void InstantTransitionButton();

protected:
    /// Keeps the placement, and takes its kind and its rectangle but not its rotation.
    void RestoreRect(const DiaryDecorationData& placement);
    void SetColorIndicator(bool isDisabled);

    Engine::Event<BaseDecorationEntry&> onDecorationDropEvent;
    Engine::Ref<DecorationWindow> decorationWindow;

private:
    void SetImages();

    Engine::Ref<Engine::Image> image, clickAreaImage;
    std::vector<Engine::Ref<Engine::Image>> additionalImages, additionalClickAreaImages;
    Engine::Ref<Engine::Transform> rectTransform;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<DiaryDecorationSO> decorationSO;
    Engine::Ref<Engine::Image> imageIndicator;
    Engine::Color normalColor = Engine::WHITE;
    Engine::Color attachedColor{0.5f, 0.5f, 0.5f, 1};
    Engine::WiredEvent onActiveNormalEvent, onActiveAttachedEvent;

    std::optional<DiaryDecorationData> decorationData;  // A copy: the store replaces records while the book is open.
    bool isActive = false;
};

}  // namespace Kelmor

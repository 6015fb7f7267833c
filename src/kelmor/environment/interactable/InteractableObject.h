#pragma once

#include "kelmor/environment/interactable/BaseInteractableObject.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Kelmor {

struct InteractableObjectData {
    static void Describe(Engine::Type<InteractableObjectData>& type);

    Engine::Ref<Engine::Sprite> unhoverSprite, hoverSprite;
};

/// An interactable whose looks are two sprites.
class InteractableObject : public BaseInteractableObject {
public:
    static void Describe(Engine::Type<InteractableObject>& type);

    /// Shows the new normal look at once.
    void ChangeSprite(const InteractableObjectData& data);

private:
    void OnHover() override { Show(interactableData.hoverSprite); }
    void OnUnhover() override { Show(interactableData.unhoverSprite); }
    void Show(const Engine::Ref<Engine::Sprite>& sprite);

    Engine::Ref<Engine::Image> spriteRenderer;  // Unless given, that of its own object.
    InteractableObjectData interactableData;
};

}  // namespace Kelmor

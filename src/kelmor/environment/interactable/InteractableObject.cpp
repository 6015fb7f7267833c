/*
 * Shows one of two sprites on an image as the base class reports hovering and its end. The pair
 * can be replaced at run time.
 */
#include "kelmor/environment/interactable/InteractableObject.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"

namespace Kelmor {

void InteractableObjectData::Describe(Engine::Type<InteractableObjectData>& type) {
    type.Field("unhoverSprite", &InteractableObjectData::unhoverSprite)
        .Field("hoverSprite", &InteractableObjectData::hoverSprite);
}

ENGINE_REGISTER(InteractableObject);

void InteractableObject::Describe(Engine::Type<InteractableObject>& type) {
    type.Base<BaseInteractableObject>()
        .Field("spriteRenderer", &InteractableObject::spriteRenderer)
        .Field("interactableData", &InteractableObject::interactableData);
}

void InteractableObject::ChangeSprite(const InteractableObjectData& data) {
    // Kept as well as shown, so later hovers use the new pair. The normal sprite appears even if
    // the pointer is over the object.
    interactableData = data;
    Show(data.unhoverSprite);
}

void InteractableObject::Show(const Engine::Ref<Engine::Sprite>& sprite) {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::Image>();
    spriteRenderer->SetSprite(sprite);
}

}  // namespace Kelmor

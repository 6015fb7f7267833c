/*
 * Hands a prepared pair of sprites to an interactable, either through the wired action or when a
 * channel is raised.
 */
#include "kelmor/environment/interactable/ChangeInteractableSprite.h"

#include "engine/reflect/Type.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(ChangeInteractableSprite);

void ChangeInteractableSprite::Describe(Engine::Type<ChangeInteractableSprite>& type) {
    type.Required("interactableObject", &ChangeInteractableSprite::interactableObject)
        .Field("interactableData", &ChangeInteractableSprite::interactableData)
        .Field("isChangeByChannel", &ChangeInteractableSprite::isChangeByChannel)
        .Field("onChangeSpriteChannel", &ChangeInteractableSprite::onChangeSpriteChannel)
        .Action("ChangeSprite", &ChangeInteractableSprite::ChangeSprite);
}

void ChangeInteractableSprite::OnCreated() {
    // Listening needs both the flag and a channel. With either missing, the sprites change only
    // when ChangeSprite is called directly or as an action.
    if (isChangeByChannel && onChangeSpriteChannel)
        onChangeSpriteChannel->RegisterListener({this, &ChangeInteractableSprite::ChangeSprite});
}

}  // namespace Kelmor

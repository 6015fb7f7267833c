#pragma once

#include "kelmor/environment/interactable/InteractableObject.h"

namespace Orvex {
class VoidEventChannelSO;
}

namespace Kelmor {

/// Gives an interactable another pair of sprites, when asked or when a channel is raised.
class ChangeInteractableSprite : public Engine::Component {
public:
    static void Describe(Engine::Type<ChangeInteractableSprite>& type);

    void ChangeSprite() { interactableObject->ChangeSprite(interactableData); }

private:
    void OnCreated() override;

    Engine::Ref<InteractableObject> interactableObject;
    InteractableObjectData interactableData;
    bool isChangeByChannel = false;
    Engine::Ref<Orvex::VoidEventChannelSO> onChangeSpriteChannel;
};

}  // namespace Kelmor

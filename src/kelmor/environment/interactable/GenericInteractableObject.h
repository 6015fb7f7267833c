#pragma once

#include "kelmor/environment/interactable/BaseInteractableObject.h"

namespace Kelmor {

/// An interactable with no look of its own: it only raises its channel and its events.
class GenericInteractableObject : public BaseInteractableObject {
private:
    void OnHover() override {}
    void OnUnhover() override {}
};

}  // namespace Kelmor

/*
 * Declares an interactable that marks hovering with a skin change on a rig instead of a sprite
 * change.
 */
#pragma once

#include <string>

#include "kelmor/environment/interactable/BaseInteractableObject.h"

namespace Orvex {
class RigDisplay;
}

namespace Kelmor {

struct RigInteractableObjectData {
    static void Describe(Engine::Type<RigInteractableObjectData>& type);

    // Skin names as the rig display knows them, passed on unchanged.
    std::string normalSkin, hoverSkin;
};

/// An interactable whose looks are two base skins of a figure.
class RigInteractableObject : public BaseInteractableObject {
public:
    static void Describe(Engine::Type<RigInteractableObject>& type);

    // Gives callers the figure itself, for work beyond skins.
    Orvex::RigDisplay& GetRigDisplay() const;

private:
    void OnHover() override;
    void OnUnhover() override;

    Engine::Ref<Orvex::RigDisplay> rigDisplay;
    RigInteractableObjectData interactableData;
};

}  // namespace Kelmor

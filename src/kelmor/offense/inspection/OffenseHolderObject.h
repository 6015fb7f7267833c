#pragma once

#include "kelmor/offense/inspection/OffenseHolder.h"

namespace Kelmor {

class BaseInteractableObject;

/// Evidence that is a thing in the booth or on the car.
class OffenseHolderObject : public OffenseHolder {
public:
    static void Describe(Engine::Type<OffenseHolderObject>& type);

    void HoldHolderState() override;
    void UnholdHolderState(bool instant) override;

protected:
    void OnCreated() override;
    void OnActiveOffense() override;
    void OnDeactiveOffense() override;

private:
    Engine::Ref<BaseInteractableObject> interactableObject;
};

}  // namespace Kelmor

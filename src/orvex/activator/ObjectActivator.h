#pragma once

#include "orvex/activator/BaseActivator.h"

namespace Orvex {

/// Lets channels switch an object on and off.
class ObjectActivator : public BaseActivator {
public:
    static void Describe(Engine::Type<ObjectActivator>& type);

    void SetActiveTarget(bool isActive) const override { targetObject->SetActive(isActive); }

private:
    Engine::Ref<Engine::Object> targetObject;
};

}  // namespace Orvex

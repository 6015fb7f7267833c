#pragma once

#include "orvex/activator/BaseActivator.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Orvex {

/// Lets channels decide whether a canvas takes the pointer.
class GraphicRasycastActivator : public BaseActivator {
public:
    static void Describe(Engine::Type<GraphicRasycastActivator>& type);

    void SetActiveTarget(bool isActive) const override;

private:
    Engine::Ref<Engine::Canvas> raycaster;
};

}  // namespace Orvex

#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

/// Gives the canvas beside it the main camera, unless it is an overlay.
class CanvasCameraAssigner : public Engine::Component {
protected:
    void OnStarted() override;
};

}  // namespace Orvex

#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

/// Lifts the canvas beside it out of its parent's drawing order and puts it back, also while it is inactive.
class CanvasSortingHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasSortingHandler>& type);

    void SetActiveOverrideSorting(bool active);

protected:
    void OnEnabled() override;

private:
    bool needActive = false;
};

}  // namespace Orvex

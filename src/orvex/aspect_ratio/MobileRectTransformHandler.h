#pragma once

#include "engine/scene/Component.h"
#include "orvex/ui/RectOverrides.h"

namespace Orvex {

/// Changes parts of its own rectangle, once, on a mobile screen.
class MobileRectTransformHandler : public Engine::Component, public RectOverrides {
public:
    static void Describe(Engine::Type<MobileRectTransformHandler>& type);

protected:
    void OnStarted() override;
};

}  // namespace Orvex

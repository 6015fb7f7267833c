#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

/// An authored animation of the game, as the framework plays it. It is a component so that content can refer to one.
class IAnimation : public Engine::Component {
public:
    virtual void PlayAnimation(Engine::Callback<> callback = {}) = 0;
    virtual void ForceFinishAnimation() = 0;
};

}  // namespace Orvex

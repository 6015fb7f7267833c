#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

/// A window of the game, as the framework opens and closes it. It is a component so that content can refer to one.
class IWindow : public Engine::Component {
public:
    virtual void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                            bool useTransition) = 0;
    virtual void CloseWindow(bool useTransition) = 0;
};

}  // namespace Orvex

#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace Kelmor {

/// Animates the opening and closing of a window. A request that arrives during a transition is dropped, callbacks and
/// all; any other calls back once when its animation begins and once when it has finished.
class WindowTransitionController : public Engine::Component {
public:
    bool IsInTransition() const { return isInTransition; }

    virtual void PlayOpenTransitionAnimation(Engine::Callback<> onStartOpenCallback,
                                             Engine::Callback<> onEndOpenCallback) = 0;
    virtual void PlayCloseTransitionAnimation(Engine::Callback<> onStartCloseCallback,
                                              Engine::Callback<> onEndCloseCallback) = 0;
    /// What this does to a running transition differs from kind to kind.
    virtual void ForceStopTransition() = 0;

protected:
    /// False when one is already running.
    bool TryBeginTransition() { return !std::exchange(isInTransition, true); }

    bool isInTransition = false;
};

}  // namespace Kelmor

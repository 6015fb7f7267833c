#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {

/// The service that calls `Tick` on each enabled `T` in a frame phase of its own. One that is enabled during the phase
/// still gets its turn, so that it is never drawn before its first tick.
template <class T, FramePhase PHASE>
class PhaseList : public Tracked {
public:
    PhaseList() { App().During(PHASE).Add({this, &PhaseList::TickAll}); }

    /// For a component that has just been enabled. It leaves the list by itself.
    void Enlist(T& component) {
        if (std::ranges::find(components, &component, &Ref<T>::Get) == components.end())
            components.push_back(&component);
    }

private:
    static bool IsIdle(const Ref<T>& component) { return !component || !component->IsActiveAndEnabled(); }

    void TickAll() {
        for (size_t i = 0; i < components.size(); ++i) {
            if (IsIdle(components[i])) continue;
            T& component = *components[i];
            Log::Guard(&component, [&component] { component.Tick(); });
        }
        std::erase_if(components, &IsIdle);
    }

    std::vector<Ref<T>> components;
};

}  // namespace Engine

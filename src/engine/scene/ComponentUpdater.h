#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Runs the started, fixed-update, update and late-update hooks, in the order in which components were enabled.
class ComponentUpdater : public Tracked {
public:
    ComponentUpdater();

    /// For a component that has just been enabled. It leaves the lists by itself.
    void Enlist(Component& component);

private:
    struct List {
        Component::FrameHook hook;
        std::vector<Ref<Component>> components;
    };

    void Start();
    void FixedUpdate();
    static void Update(List& list, void (Component::*hook)());
    static void DropIdle(List& list);

    List starting{Component::START};
    List fixedUpdating{Component::FIXED_UPDATE};
    List updating{Component::UPDATE};
    List lateUpdating{Component::LATE_UPDATE};
    float unsteppedTime = 0;  // Scaled seconds that no fixed update has covered yet.
};

}  // namespace Engine

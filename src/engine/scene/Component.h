#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class Findings;

/// A piece of behaviour on an object. Content makes it and fills its described fields; then its hooks run. What a
/// hook throws is logged with the object's path, and the frame goes on.
class Component : public LogContext {
public:
    using ImpliedBase = Component;
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *owningObject; }
    Transform& GetTransform() const { return owningObject->GetTransform(); }
    template <class T>
    T* GetComponent() const {
        return owningObject->GetComponent<T>();
    }
    std::string Whereabouts() const override;

    /// Its own switch. A disabled component gets no frame hooks, but its routines go on.
    bool IsEnabled() const { return isEnabledSelf; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isEnabledSelf && owningObject->IsActive(); }

    /// Runs `routine` at once, up to its first wait. It ends when the object is deactivated or destroyed. On an
    /// inactive object it does not run at all, and a warning says so.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Inside the call that first makes the object active, even for a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Before its first update: at the start of the first frame in which it is enabled.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only if it was created. Whatever is destroyed along with it is still there.
    virtual void OnDestroyed() {}

    // For created components: the size of the transform changed; a child came, went, moved or was switched on or off;
    // the size of a child changed; this object or one above it has another parent.
    virtual void OnResized() {}
    virtual void OnChildrenChanged() {}
    virtual void OnChildResized() {}
    virtual void OnParentChanged() {}

private:
    friend class ComponentUpdater;
    friend class Object;
    friend class Scenes;
    friend class Transform;

    enum FrameHook : std::uint8_t { START = 1, FIXED_UPDATE = 2, UPDATE = 4, LATE_UPDATE = 8 };
    enum class Stage : std::uint8_t { Dormant, Creating, Created, Destroyed };

    // The frame hooks. Override them, but never call these defaults: each takes the component off its list, so that a
    // frame costs nothing for what does not use it.
    virtual void OnFixedUpdate() { wantedFrameHooks &= ~FIXED_UPDATE; }
    virtual void OnUpdate() { wantedFrameHooks &= ~UPDATE; }
    virtual void OnLateUpdate() { wantedFrameHooks &= ~LATE_UPDATE; }

    /// Runs whichever of created, enabled and disabled is due. Safe to call at any time, also from inside a hook.
    void CatchUpOnHooks();
    void RunHook(void (Component::*hook)());
    void Notify(void (Component::*hook)());

    Object* owningObject = nullptr;
    Stage lifeStage = Stage::Dormant;
    std::uint8_t wantedFrameHooks = START | FIXED_UPDATE | UPDATE | LATE_UPDATE;
    std::uint8_t listedFrameHooks = 0;
    bool isEnabledSelf = true;
    bool isBetweenEnabledAndDisabled = false;
    bool mayHaveRoutines = false;
};

/// The object's first `T` that is switched on, or none.
template <class T>
T* FindEnabled(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
}

/// A copy of the object that `original` is on; see `Object::Clone`. Returns the copy of `original` itself.
Component& CloneComponent(const Component& original, Object* parent);
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return static_cast<T&>(CloneComponent(original, parent));
}
inline Object& Instantiate(const Object& original, Object* parent = nullptr) {
    return original.Clone(parent);
}

}  // namespace Engine

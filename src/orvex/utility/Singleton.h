#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace Orvex {

/// The base of a component `T` of which only one may live. A second destroys its own object when it is created. A
/// subclass that overrides `OnCreated` or `OnDestroyed` calls this class's first.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The one instance, or none. For code that also runs in menus or while a scene is torn down.
    static T* FindInstance() {
        if (!Stored()) Stored() = Engine::AllScenes().FindComponent<T>();
        return Stored().Get();
    }

    /// The one instance. Where there is none it makes a blank one, on an object of its own.
    static T& Instance() {
        if (T* found = FindInstance()) return *found;
        T& created =
            Engine::Object::Create("(Singleton) " + Engine::FullTypeName(typeid(T))).template AddComponent<T>();
        static_cast<Singleton&>(created).OnCreate();
        return created;
    }

protected:
    void OnCreated() override {
        if (Stored() && !IsStoredInstance()) return GetObject().Destroy();
        Stored() = static_cast<T*>(this);
        if (IsPersistBetweenScenes()) Engine::AllScenes().KeepAcrossScenes(GetObject());
    }
    void OnDestroyed() override { Stored() = nullptr; }

    /// Called only on an instance that `Instance` had to make.
    virtual void OnCreate() {}
    virtual bool IsPersistBetweenScenes() const { return true; }
    /// False for a duplicate that is about to go.
    bool IsStoredInstance() const { return Stored().Get() == this; }

private:
    struct Shared {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Stored() { return Engine::Service<Shared>().instance; }
};

}  // namespace Orvex

#pragma once

#include <initializer_list>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

/// Stands for one scene object, so that objects of different scenes and templates can find each other. The object
/// registers itself through a `ComponentReferenceHelper`.
class ComponentReferenceSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<ComponentReferenceSO>& type);

    /// The registered object's `T`, or else the first that a fallback has. With no object registered there is none,
    /// and the fallbacks are not asked.
    template <class T>
    T* GetComponent();

    /// Replaces the registered object and starts the cache afresh, with the first of `components`.
    template <class T = Engine::Component>
    void SetReferenceObject(Engine::Object& object, std::initializer_list<T*> components = {}) {
        referenceObject = &object;
        referenceComponents.clear();
        for (T* component : components) AddReference(component);
    }
    /// Does nothing when another object has been registered since.
    void UnSetReferenceObject(const Engine::Object& object);

    // The cache, by the type that is asked for. It remembers a miss too.
    /// An entry that is already there stays.
    template <class T>
    void AddReference(T* component) {
        referenceComponents.try_emplace(typeid(T), dynamic_cast<Engine::Component*>(component));
    }
    template <class T>
    void RemoveReference() {
        referenceComponents.erase(typeid(T));
    }
    template <class T>
    bool ContainsComponent() const {
        return referenceComponents.contains(typeid(T));
    }

private:
    void CheckForCycle(Engine::Findings& findings) const;

    std::vector<Engine::Ref<ComponentReferenceSO>> fallbackReferenceList;

    std::map<std::type_index, Engine::Ref<Engine::Component>> referenceComponents;
    Engine::Ref<Engine::Object> referenceObject;
};

template <class T>
T* ComponentReferenceSO::GetComponent() {
    // An object that was destroyed while registered still counts, as one that has no components.
    if (!referenceObject && !referenceObject.IsExpired()) return nullptr;
    if (!ContainsComponent<T>()) AddReference(referenceObject ? referenceObject->GetComponent<T>() : nullptr);
    if (T* own = dynamic_cast<T*>(referenceComponents.at(typeid(T)).Get())) return own;

    for (const auto& fallback : fallbackReferenceList) {
        if (T* found = fallback->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Orvex

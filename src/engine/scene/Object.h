#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

class Component;
class Transform;
template <class T>
class Type;

/// Whether a search also looks at objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in a scene. It owns its components, the first of which is its transform, and its children.
class Object final : public LogContext {
public:
    static void Describe(Type<Object>& type);

    /// A new, active object; without a parent, at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A copy of the described fields of this tree, with the references inside it led to the copies. It keeps its
    /// local pose, and its hooks have run when this returns.
    Object& Clone(Object* newParent) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Whether `Destroy` was called on it or on an object above it.
    bool IsDoomed() const;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of its scene: "Booth/Desk/Fan".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    /// Cameras choose what they see by layer.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string newLayer);

    /// Active itself, and so is every object above it.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Runs the hooks that the change calls for before it returns. Deactivating ends the routines.
    void SetActive(bool active);

    // Hierarchy. Later siblings are drawn in front.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Do not re-parent or create children while walking this list.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// By the names leading down to it, or none.
    Object* FindChild(std::string_view path) const;
    bool IsSelfOrUnder(const Object& ancestor) const;
    /// Makes it the last child of `newParent`, or with none a top object of its scene.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent->ChildCount()); }
    void MoveToBack() { SetSiblingIndex(0); }

    // Components. `T` may be a base class or an interface; a search gives none when it finds nothing.
    Transform& GetTransform() const { return *transform; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object its created and enabled hooks run at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// These three start at this object itself, whether or not it is active.
    template <class T>
    T* GetComponentInParents(Search search = Search::IncludeInactive) const;
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class ObjectBuilder;
    friend class Scenes;
    friend class Transform;
    friend class TreeRoot;

    explicit Object(std::string name);

    /// A last child that stays inactive, whatever it says of itself, until `RefreshActivity`.
    Object& AddDormantChild(std::string childName);
    std::unique_ptr<Object> DetachFromParent();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void Expire();

    template <class T>
    void Collect(std::vector<T*>& found) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Search search) const;

    std::string name;
    std::string layer = "Default";
    Object* parent = nullptr;  // Top objects hang from a hidden root, which alone has none.
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDoomed = false;
    bool isDying = false;  // Its last hooks are running.
};

/// The hidden object from which the top objects of a scene or a template hang. Under an inactive one no hook runs.
class TreeRoot {
public:
    explicit TreeRoot(std::string name, bool active = false);

    Object& operator*() const { return *root; }
    Object* operator->() const { return root.get(); }
    static Object& Of(const Object& object);

private:
    std::unique_ptr<Object> root;
};

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
T* Object::GetComponentInParents(Search search) const {
    for (const Object* object = this; object; object = object->parent) {
        if (object != this && search == Search::ActiveOnly && !object->isActive) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(Search search) const {
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children) {
        if (search == Search::ActiveOnly && !child->isActiveSelf) continue;
        if (T* found = child->template GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(Search search) const {
    std::vector<T*> found;
    CollectInChildren(found, search);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& found, Search search) const {
    Collect(found);
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->isActiveSelf) child->CollectInChildren(found, search);
    }
}

}  // namespace Engine

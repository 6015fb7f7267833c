/*
 * Keeps the tree of objects, in which each object owns its children and components and points back
 * to its parent. A change is made in the tree first, then the cached `isActive` is brought up to
 * date, and the hooks follow, so that they meet a tree already changed. Destroying only marks an
 * object and queues it with the scenes. Changes to structure, activity or layer count up
 * `hierarchyVersion`.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Object);

void Object::Describe(Type<Object>& type) {
    type.Action("SetActive", &Object::SetActive)
        .Action("Destroy", &Object::Destroy)
        .Action("MoveToFront", &Object::MoveToFront)
        .Action("MoveToBack", &Object::MoveToBack);
}

TreeRoot::TreeRoot(std::string name, bool active) : root(new Object(std::move(name))) {
    // Sets both flags directly, so no hook runs for a root.
    root->isActiveSelf = root->isActive = active;
}

// Climbs to the top of the tree; an object without a parent is its own root.
Object& TreeRoot::Of(const Object& object) {
    return object.parent ? Of(*object.parent) : const_cast<Object&>(object);
}

Object::Object(std::string name) : name(std::move(name)) {
    // The transform is thus the first component of every object, in a copy as in its original.
    transform = &AddComponent<Transform>();
}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : AllScenes().ActiveRoot()).AddDormantChild(std::move(name));
    object.RefreshActivity();
    // Goes through `object.parent` because the argument may be null.
    object.parent->NotifyChildrenChanged();
    return object;
}

// Copies in three steps: the bare tree on a workbench, then the described fields, then the move to
// its destination. Activity is refreshed only by that move, so the hooks find all fields filled
// in.
Object& Object::Clone(Object* newParent) const {
    Object& destination = newParent ? *newParent : AllScenes().ActiveRoot();
    const TreeRoot workbench("clone");  // So that a copy can go under its own original, and a failed one nowhere.
    CloneMap clones;
    std::vector<std::pair<const Component*, Component*>> pairs;

    const auto copyTree = [&](const auto& self, const Object& original, Object& under) -> Object& {
        Object& copy = under.AddDormantChild(original.name);
        copy.layer = original.layer;
        copy.isActiveSelf = original.isActiveSelf;
        copy.transform->CopyFrom(*original.transform);
        clones[&original] = &copy;
        for (const auto& component : original.components) {
            // The constructor has already made the copy's transform, so it is only paired up here.
            Component* twin = copy.transform;
            if (component.get() != original.transform) {
                Tracked* created = TypeInfo::Of(*component).create().release();
                twin = &copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created)));
            }
            clones[component.get()] = twin;
            pairs.emplace_back(component.get(), twin);
        }
        for (const auto& child : original.children) self(self, *child, copy);
        return copy;
    };
    Object& copy = copyTree(copyTree, *this, *workbench);
    // Waits until the whole tree is copied, because a field may refer to a part that comes later,
    // and `clones` must know it by then.
    for (const auto& [from, to] : pairs) TypeInfo::Of(*from).Copy(RecordOf(*to), RecordOf(*from), clones);
    // Keeps the local pose, so the copy lies to its new parent as the original does to its own.
    copy.SetParent(&destination, false);
    return copy;
}

void Object::Destroy() {
    // A second call does nothing, so an object is queued once.
    if (!std::exchange(isDoomed, true)) AllScenes().doomed.emplace_back(this);
}

// An object is doomed along with anything above it.
bool Object::IsDoomed() const {
    return isDoomed || (parent && parent->IsDoomed());
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Object::SetLayer(std::string newLayer) {
    layer = std::move(newLayer);
    ++AllScenes().hierarchyVersion;
}

void Object::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    RefreshActivity();
    // The parent is told even if an inactive ancestor keeps the object's real state from changing.
    parent->NotifyChildrenChanged();
}

// Takes one step of the path at a time: "a/b/c" finds the child "a" and asks it for "b/c". Only
// the first child of that name is tried, even if a later one would have the rest.
Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool Object::IsSelfOrUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrUnder(ancestor));
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    // No parent means the root of the tree the object is in.
    if (!newParent) newParent = &TreeRoot::Of(*this);
    if (isDying || newParent == parent) return;
    // Such a move would cut off a ring of objects that own one another.
    if (newParent->IsSelfOrUnder(*this)) throw std::logic_error("cannot put " + Path() + " under itself");

    // Read before the move, since these depend on the old parent.
    const Vec2 position = transform->WorldPosition(), scale = transform->WorldScale(), size = transform->Size();
    const float rotation = transform->WorldRotation();
    Object* oldParent = parent;
    // Detaching looks the object up under its old parent, so `parent` may change only afterwards.
    newParent->children.push_back(DetachFromParent());
    parent = newParent;
    transform->InvalidateWorld();
    if (keepWorldPose) {
        const Vec2 parentScale = parent->transform->WorldScale();
        // A world scale of 6 under a parent of scale 2 needs a local scale of 3. Under a parent
        // with a zero scale no division is possible, and the local scale stays.
        if (parentScale.x != 0 && parentScale.y != 0) transform->SetLocalScale(scale / parentScale);
        transform->SetSize(size);
        transform->SetWorldRotation(rotation);
        transform->SetWorldPosition(position);
    }
    transform->RefreshSize();

    // Hooks run from here on, when both child lists and the pose are settled.
    NotifyParentChanged();
    RefreshActivity();
    oldParent->NotifyChildrenChanged();
    newParent->NotifyChildrenChanged();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) -
                            parent->children.begin());
}

// The index is the place the object has afterwards: moving A to 2 in [A, B, C] gives [B, C, A].
// The clamp keeps the insertion within the list, which is one shorter by then.
void Object::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Object> self = DetachFromParent();
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->NotifyChildrenChanged();
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Must come before the hooks, which reach the object through it. On an active object the
    // component is created and, if switched on, enabled before this returns.
    added.owningObject = this;
    added.CatchUpOnHooks();
    return added;
}

// The child takes over the layer but stays inactive until the caller refreshes its activity, as
// Create does directly and Clone through SetParent.
Object& Object::AddDormantChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    return child;
}

// Hands ownership to the caller, who must put the object into a list again. `parent` still points
// to the old parent.
std::unique_ptr<Object> Object::DetachFromParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// The whole tree changes state before any hook runs, so every hook sees it as it will be.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    ++AllScenes().hierarchyVersion;
    // Each component compares with the state at that moment, so if an earlier hook has switched
    // something back, the later ones get only what is still due.
    for (Component* component : affected) component->CatchUpOnHooks();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = isActiveSelf && !isDying && (!parent || parent->isActive);
    // Children depend on this object's state alone, so if it did not change, nothing below it does
    // either.
    if (std::exchange(isActive, active) == active) return;
    for (const auto& component : components) {
        // Routines end before any OnDisabled runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActivity(affected);
}

// These walk by index because a hook may add to the list.
void Object::NotifyChildrenChanged() {
    ++AllScenes().hierarchyVersion;
    for (size_t i = 0; i < components.size(); ++i) components[i]->Notify(&Component::OnChildrenChanged);
}

void Object::NotifyParentChanged() {
    for (size_t i = 0; i < components.size(); ++i) components[i]->Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < children.size(); ++i) children[i]->NotifyParentChanged();
}

// Expires the references to the whole subtree in one go and deletes nothing itself.
void Object::Expire() {
    ExpireRefs();
    for (const auto& component : components) component->ExpireRefs();
    for (const auto& child : children) child->Expire();
}

}  // namespace Engine

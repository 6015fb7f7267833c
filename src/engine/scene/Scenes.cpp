/*
 * Keeps the list of scene roots, and loads, unloads and destroys at fixed phases of the frame.
 * Requests wait in a queue and are served on a later frame. Doomed objects gather in a batch,
 * whose last hooks all run before the first of them is taken out of the hierarchy, so hooks still
 * find their neighbours in place.
 */
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectBuilder.h"

namespace Engine {

Scenes::Scenes() {
    // Must stay first and active: lookups by name skip it, and kept objects hang from it.
    roots.emplace_back("", true);
    App().During(FramePhase::SceneLoading).Add({this, &Scenes::ServeRequests});
    App().During(FramePhase::Destruction).Add({this, &Scenes::DestroyDoomed});
    App().onCloseScenes.Add({this, &Scenes::UnloadAll});
}

bool Scenes::Exists(std::string_view name) {
    return Files().Has(ObjectBuilder::SceneFile(name));
}

void Scenes::Load(std::string name, Callback<> onLoaded) {
    requests.push_back({std::move(name), true, std::move(onLoaded), Time::Frame()});
}

void Scenes::Unload(std::string name, Callback<> onUnloaded) {
    requests.push_back({std::move(name), false, std::move(onUnloaded), Time::Frame()});
}

void Scenes::KeepAcrossScenes(Object& object) {
    object.SetParent(&*roots.front());
}

// A scene may be loaded twice; the older one is found, and so is unloaded first.
Object* Scenes::FindScene(std::string_view name) const {
    const auto root = std::find_if(std::next(roots.begin()), roots.end(),
                                   [name](const TreeRoot& candidate) { return candidate->Name() == name; });
    return root == roots.end() ? nullptr : &**root;
}

Object& Scenes::ActiveRoot() const {
    if (Object* chosen = FindScene(activeScene)) return *chosen;
    return **std::next(roots.begin(), roots.size() > 1 ? 1 : 0);
}

void Scenes::ServeRequests() {
    // A request made by `onDone` bears the current frame, so it ends the loop instead of being
    // served at once. That also stops a callback that reloads its own scene from looping for ever.
    while (!requests.empty() && requests.front().frame < Time::Frame()) {
        const Request request = std::move(requests.front());
        requests.pop_front();
        if (request.isLoad) {
            Log::Guard(nullptr, [&] { LoadNow(request.scene); });
        } else if (Object* root = FindScene(request.scene)) {
            UnloadNow(*root);
        }
        // Runs after a failed load too, because the load has a guard of its own.
        Log::Guard(nullptr, request.onDone);
    }
}

void Scenes::LoadNow(const std::string& name) {
    if (!Exists(name)) throw std::runtime_error(fmt::format("unknown scene '{}'", name));
    // Built outside `roots`, so that an exception discards the half-made tree and leaves the
    // loaded scenes untouched.
    TreeRoot root(name);
    ObjectBuilder builder;
    builder.BuildScene(name, *root);
    builder.ReadFields();

    Object& scene = *roots.emplace_back(std::move(root));
    scene.isActiveSelf = true;
    // Comes last, so that hooks see filled fields and find the scene among the roots.
    scene.RefreshActivity();
}

// No game code is on the stack here, so there is no need to wait for the end of the frame.
void Scenes::UnloadNow(Object& root) {
    root.Destroy();
    DestroyDoomed();
}

void Scenes::UnloadAll() {
    while (roots.size() > 1) UnloadNow(*roots.back());
    // The first root itself remains, since `ActiveRoot` falls back on it when no scene is loaded.
    for (const auto& kept : roots.front()->children) kept->Destroy();
    DestroyDoomed();
}

void Scenes::DestroyDoomed() {
    // Hooks may doom further objects, or move living ones under dying ones. All join the batch.
    for (bool hasRunHooks = !doomed.empty(); hasRunHooks;) {
        hasRunHooks = false;
        for (size_t i = 0; i < doomed.size(); ++i) hasRunHooks |= doomed[i] && RunLastHooks(*doomed[i]);
    }

    std::vector<Ref<Object>> bereaved;
    // The batch is taken out of the member first, so that anything doomed from here on waits for
    // the next call.
    for (const Ref<Object>& reference : std::exchange(doomed, {})) {
        Object* object = reference.Get();
        if (!object) continue;  // It went with an object above it.
        object->Expire();
        ++hierarchyVersion;
        // An object without a parent is a hidden root, so its whole scene leaves the list.
        // Otherwise dropping the detached pointer destroys the object.
        if (object->parent) {
            bereaved.emplace_back(object->parent);
            object->DetachFromParent();
        } else {
            roots.remove_if([object](const TreeRoot& root) { return &*root == object; });
        }
    }
    // Parents are told once all removals are done, through references that turn empty if the
    // parent went too.
    for (const Ref<Object>& parent : bereaved) {
        if (parent) parent->NotifyChildrenChanged();
    }
}

bool Scenes::RunLastHooks(Object& object) {
    const std::vector<Component*> components = object.GetComponentsInChildren<Component>(Search::IncludeInactive);
    // The whole tree is marked before `RefreshActivity`, so that no object in it still looks alive
    // when the first hook runs.
    for (Component* component : components) component->owningObject->isDying = true;
    object.RefreshActivity();

    bool hasRunHooks = false;
    for (Component* component : components) {
        // The stage changes before the hook runs, so a later pass cannot run it again. A component
        // that was never created gets no `OnDestroyed`, but still counts as progress.
        const auto stage = std::exchange(component->lifeStage, Component::Stage::Destroyed);
        if (stage == Component::Stage::Created) component->RunHook(&Component::OnDestroyed);
        hasRunHooks |= stage != Component::Stage::Destroyed;
    }
    return hasRunHooks;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The loaded scenes, side by side. A scene's name is its file's under scenes/, without the extension.
class Scenes : public Tracked {
public:
    Scenes();

    static bool Exists(std::string_view name);
    bool IsLoaded(std::string_view name) const { return FindScene(name) != nullptr; }

    /// Requests are served in order, on a later frame. `onLoaded` runs when every component has been created and
    /// enabled, and before any has started; it also runs when the scene is missing or broken, which is logged.
    void Load(std::string name, Callback<> onLoaded = {});
    void Unload(std::string name, Callback<> onUnloaded = {});
    bool IsBusy() const { return !requests.empty(); }

    /// Where objects made without a parent go. With none chosen, or the chosen one gone, the oldest loaded.
    const std::string& ActiveScene() const { return ActiveRoot().Name(); }
    void SetActiveScene(std::string name) { activeScene = std::move(name); }
    /// Moves it out of its scene, to last until the run ends.
    void KeepAcrossScenes(Object& object);

    /// One hidden root for each scene, oldest first; the scene's top objects are its children.
    const std::list<TreeRoot>& Roots() const { return roots; }
    /// Goes up whenever an object is made, destroyed, re-parented, reordered, switched or given another layer.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (const TreeRoot& root : roots) {
            if (T* found = root->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const TreeRoot& root : roots) root->CollectInChildren(found, search);
        return found;
    }

private:
    friend class Object;

    struct Request {
        std::string scene;
        bool isLoad;
        Callback<> onDone;
        std::int64_t frame;
    };

    Object* FindScene(std::string_view name) const;
    Object& ActiveRoot() const;
    void ServeRequests();
    void LoadNow(const std::string& name);
    void UnloadNow(Object& root);
    void UnloadAll();
    void DestroyDoomed();
    static bool RunLastHooks(Object& object);

    std::list<TreeRoot> roots;  // The first is not a file's: it holds what is kept across scenes.
    std::string activeScene;
    std::deque<Request> requests;
    std::vector<Ref<Object>> doomed;
    std::uint64_t hierarchyVersion = 0;
};

inline Scenes& AllScenes() {
    return Service<Scenes>();
}

}  // namespace Engine

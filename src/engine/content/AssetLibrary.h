#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/core/Application.h"

namespace Engine {

class ContentFiles;

/// Finds assets by name: those written in assets/ and rigs/, and those that a type loads from cooked files.
/// Mistakes in the content are logged as "file:line: message", and what can be loaded still is.
class AssetLibrary {
public:
    /// None when there is no such asset or it is not a `T`.
    template <class T>
    T* Find(std::string_view name) {
        return dynamic_cast<T*>(Find(typeid(T), name));
    }
    /// As `Find`, but throws in place of none.
    template <class T>
    T& Get(std::string_view name) {
        T* asset = Find<T>(name);
        if (!asset) ThrowMissing(typeid(T), name);
        return *asset;
    }
    /// Every authored asset that is a `T`, in file order.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> assets;
        for (Asset* asset : All(&Is<T>)) assets.push_back(static_cast<T*>(asset));
        return assets;
    }

    /// The game's one asset of a configuration type. Of several, the one chosen, or else the first.
    template <class T>
    T* FindGlobal() {
        return static_cast<T*>(FindGlobal(typeid(T), &Is<T>));
    }
    template <class T>
    T& Global() {
        T* asset = FindGlobal<T>();
        if (!asset) ThrowMissing(typeid(T), "");
        return *asset;
    }
    void ChooseGlobal(Asset& asset) { globals[typeid(asset)] = &asset; }

    /// The asset under that name for a field of type `wanted`, though it may turn out to be of another.
    Asset* Find(const std::type_info& wanted, std::string_view name);
    /// For a loader whose asset refers to others: `fill` runs once the asset can be found, so cycles are harmless.
    void FillLater(Callback<> fill) { pendingFills.push_back(std::move(fill)); }

    /// Loads every authored asset and runs its type's rules.
    void CheckAll();

    /// Reads and parses the authored files on a thread of their own, while the caller gets on with something else,
    /// such as opening the window. The first look-up waits for them. A file added in memory after this is not seen.
    void ReadAhead();

private:
    struct Entry {
        std::unique_ptr<Asset> asset;
        Node fields;
        int rank = 0;
        bool isRequested = false;
    };
    using Filter = bool (*)(const Asset&);
    /// An authored file as read, or how reading it failed.
    struct File {
        int rank = 0;
        Node groups;
        std::exception_ptr fault;
    };
    static std::vector<File> ReadFiles(const ContentFiles& files);

    template <class T>
    static bool Is(const Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view name);

    std::vector<Asset*> All(Filter isWanted);
    Asset* FindGlobal(const std::type_info& type, Filter isWanted);

    void Index();
    void IndexGroup(Node& group, int rank);
    Node ResolveLike(const Entry& entry, int depth) const;
    Asset* Request(Entry& entry);
    void FinishLoading();

    bool isIndexed = false;
    std::future<std::vector<File>> filesAhead;
    std::deque<Entry> entries;
    std::map<std::string, Entry*, std::less<>> byName;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> cooked;
    std::map<std::type_index, Asset*> globals;

    std::deque<Callback<>> pendingFills;
    std::vector<Asset*> awaitingLoadedHook;
    bool isFilling = false;
};

inline AssetLibrary& Assets() {
    return Service<AssetLibrary>();
}

}  // namespace Engine

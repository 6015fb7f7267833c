/*
 * Makes an empty object for each authored asset when the files are indexed, and fills it when it
 * is first asked for. Request queues the filling, and FinishLoading drains that queue and then
 * calls the OnLoaded hooks. Requests made while filling only queue more work, so a pointer
 * obtained then may lead to an asset that is still empty. Types with a loader of their own skip
 * the index and are kept in `cooked`.
 */
#include "engine/content/AssetLibrary.h"

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Reader.h"

namespace Engine {
namespace {

constexpr std::string_view ASSET_FOLDERS[] = {"assets", "rigs"};
constexpr int MAX_LIKE_DEPTH = 16;

}  // namespace

Asset* AssetLibrary::Find(const std::type_info& wanted, std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(wanted);
    // Also taken for a type that is not registered. The entry is returned whatever its type, and
    // the template overload does the cast.
    if (!type || !type->load) {
        Index();
        const auto entry = byName.find(name);
        return entry == byName.end() ? nullptr : Request(*entry->second);
    }

    const std::pair<std::type_index, std::string> key(wanted, name);
    if (const auto known = cooked.find(key); known != cooked.end()) return known->second.get();
    std::unique_ptr<Asset> loaded = type->load(key.second);
    // A failure is not remembered, so the next look-up tries the loader again.
    if (!loaded) return nullptr;
    ContentCheck::NoteUse(*type);
    Asset* asset = (cooked[key] = std::move(loaded)).get();
    asset->SetName(key.second);
    awaitingLoadedHook.push_back(asset);
    FinishLoading();
    return asset;
}

void AssetLibrary::CheckAll() {
    // Also merges what each entry is `like` into its fields, so the rules below see the complete
    // record.
    All<Asset>();
    for (Entry& entry : entries) {
        const bool isUnread = entry.fields.Find("like");  // What it is like could not be found, which has been said.
        if (!isUnread) Reader().CheckRecord(*entry.asset, entry.fields);
    }
}

void AssetLibrary::ThrowMissing(const std::type_info& type, std::string_view name) {
    throw std::runtime_error(name.empty() ? fmt::format("the content has no {}", TypeName(type))
                                          : fmt::format("unknown {} '{}'", TypeName(type), name));
}

std::vector<Asset*> AssetLibrary::All(Filter isWanted) {
    Index();
    std::vector<Asset*> assets;
    for (Entry& entry : entries) {
        if (isWanted(*entry.asset)) assets.push_back(Request(entry));
    }
    return assets;
}

Asset* AssetLibrary::FindGlobal(const std::type_info& type, Filter isWanted) {
    // A null found here counts too: that there is no such asset is remembered after one search.
    if (const auto known = globals.find(type); known != globals.end()) return known->second;
    const std::vector<Asset*> candidates = All(isWanted);
    return globals[type] = candidates.empty() ? nullptr : candidates[0];
}

void AssetLibrary::ReadAhead() {
    if (isIndexed || filesAhead.valid()) return;
    // A copy of the folders' view, which the application may destroy before this library.
    filesAhead = std::async(std::launch::async, [files = Files()] { return ReadFiles(files); });
}

// Touches nothing but the files, so that it can run beside the main thread.
std::vector<AssetLibrary::File> AssetLibrary::ReadFiles(const ContentFiles& files) {
    std::vector<File> read;
    for (std::string_view folder : ASSET_FOLDERS) {
        for (const std::string& name : files.List(folder, ".yaml")) {
            File& file = read.emplace_back(File{.rank = files.RankOf(name)});
            try {
                file.groups = files.ReadYaml(name);
            } catch (...) {
                file.fault = std::current_exception();
            }
        }
    }
    return read;
}

// Every asset is made here, empty, so that its address and type are known before anything is read into it.
void AssetLibrary::Index() {
    if (std::exchange(isIndexed, true)) return;
    std::vector<File> files = filesAhead.valid() ? filesAhead.get() : ReadFiles(Files());
    Reader reader;
    for (File& file : files) {
        reader.Attempt([&] {
            if (file.fault) std::rethrow_exception(file.fault);
            file.groups.Entries();  // Throws for a file that holds no map.
            for (Node& group : file.groups.children) reader.Attempt([&] { IndexGroup(group, file.rank); });
        });
    }
}

void AssetLibrary::IndexGroup(Node& group, int rank) {
    const TypeInfo* type = TypeInfo::Find(group.key);
    if (!type || !type->create) group.Fail(fmt::format("unknown type '{}'", group.key));
    group.Entries();  // Throws for a group that is no map.
    for (Node& fields : group.children) {
        if (const auto taken = byName.find(fields.key); taken != byName.end()) {
            // Within one of the asset folders lower ranks are listed first, so a name from rank 1
            // stands and its repeat from rank 2 is skipped in silence. Two of the same rank are a
            // mistake.
            if (taken->second->rank != rank) continue;
            Findings(fields).Error(
                fmt::format("the name '{}' is taken at {}", fields.key, taken->second->fields.location.ToString()));
            continue;
        }
        std::unique_ptr<Tracked> instance = type->create();
        if (!dynamic_cast<Asset*>(instance.get())) group.Fail(fmt::format("{} is not an asset", group.key));
        // byName and the queued fills point at entries, which a deque does not move when it grows
        // at the end.
        Entry& entry = entries.emplace_back(
            Entry{std::unique_ptr<Asset>(static_cast<Asset*>(instance.release())), std::move(fields), rank});
        entry.asset->SetName(entry.fields.key);
        byName[entry.fields.key] = &entry;
    }
}

Node AssetLibrary::ResolveLike(const Entry& entry, int depth) const {
    const Node* like = entry.fields.Find("like");
    if (!like) return entry.fields;
    const auto model = byName.find(like->Text());
    if (model == byName.end()) like->Fail(fmt::format("unknown asset '{}'", like->text));
    // Cycles are caught by length alone. The entry asked for has depth 0, so 17 links pass, and an
    // eighteenth fails even in a chain that has an end. A model already filled has no `like` left
    // and ends the chain early.
    if (depth > MAX_LIKE_DEPTH) like->Fail(fmt::format("'{}' is like itself", like->text));
    Node fields = ResolveLike(*model->second, depth + 1);
    fields.Merge(entry.fields);
    // Its absence tells CheckAll that the model was found.
    fields.Remove("like");
    return fields;
}

Asset* AssetLibrary::Request(Entry& entry) {
    // Marked before it is filled: if A refers to B and B to A, B's request finds A marked and just
    // takes its address.
    if (!std::exchange(entry.isRequested, true)) {
        FillLater([this, &entry] {
            awaitingLoadedHook.push_back(entry.asset.get());
            entry.fields = ResolveLike(entry, 0);
            Reader().ReadRecord(TypeInfo::Of(*entry.asset), RecordOf(*entry.asset), entry.fields);
        });
        FinishLoading();
    }
    return entry.asset.get();
}

// A queue and not recursion: references may form cycles, and chains as long as the content likes.
void AssetLibrary::FinishLoading() {
    // A nested call leaves its work to the loop already running.
    if (std::exchange(isFilling, true)) return;
    // A fill may add others while it runs, so it is popped only afterwards; adding at the back
    // leaves the front in place.
    for (; !pendingFills.empty(); pendingFills.pop_front()) Log::Guard(nullptr, pendingFills.front());
    isFilling = false;

    // The last read first, so that an asset mostly finds those it refers to ready.
    while (!awaitingLoadedHook.empty()) {
        Asset* asset = awaitingLoadedHook.back();
        // Taken off before the hook runs, because a hook that looks up an asset can come back into
        // this loop.
        awaitingLoadedHook.pop_back();
        Log::Guard(asset, [asset] { asset->OnLoaded(); });
    }
}

}  // namespace Engine

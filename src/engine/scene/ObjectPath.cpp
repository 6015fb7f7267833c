/*
 * Resolves the paths that content uses to point at objects. Relative paths and "^" are followed
 * step by step; a plain path is searched for in widening circles, from the scope out to the other
 * top objects of its scene. Within a circle the shallowest match wins, and a tie is an error
 * rather than a guess.
 */
#include "engine/scene/ObjectPath.h"

#include <fmt/format.h>

#include <limits>

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// The shallowest objects of a tree that match a path.
struct Matches {
    void Search(Object& object, const Object* skipped, int objectDepth) {
        // Nothing deeper than the best match can win, so those branches are cut. An equal depth is
        // still visited, as it may hold a rival.
        if (&object == skipped || objectDepth > depth) return;
        if (PathEndsWith(object, path)) {
            // After matches at depths 3, 2 and 2, `best` is the first at depth 2 and `rival` the
            // second. A shallower match clears an earlier rival.
            rival = objectDepth == depth ? &object : nullptr;
            if (!rival) best = &object;
            depth = objectDepth;
        }
        for (const auto& child : object.Children()) Search(*child, skipped, objectDepth + 1);
    }

    std::string_view path;
    Object* best = nullptr;
    Object* rival = nullptr;
    int depth = std::numeric_limits<int>::max();
};

// "../Fan" climbs one level, drops "../" and looks for "Fan" straight below. Climbing past a top
// object gives none.
Object* FollowRelative(Object* object, std::string_view path) {
    while (object && path.starts_with('.')) {
        if (path.starts_with("..")) object = object->Parent();
        const size_t slash = path.find('/');
        if (slash == std::string_view::npos) return object;
        path.remove_prefix(slash + 1);
    }
    return object ? object->FindChild(path) : nullptr;
}

}  // namespace

// Compares from the end: for "Desk/Fan" it strips "Fan", requires the slash and asks the parent
// about "Desk". "MyDesk" does not match an object "Desk", since "My" is left without a slash.
bool PathEndsWith(const Object& object, std::string_view names) {
    if (!names.ends_with(object.Name())) return false;
    names.remove_suffix(object.Name().size());
    if (names.empty()) return true;
    return names.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), names.substr(0, names.size() - 1));
}

Object* FindNearest(Object& scope, std::string_view path, const SourceLocation& where,
                    const std::function<bool(Object&)>& isWanted) {
    if (path.starts_with('.')) return FollowRelative(&scope, path);
    if (path == "^") {
        // Without `isWanted` the scope itself is the answer.
        Object* object = &scope;
        while (object && isWanted && !isWanted(*object)) object = object->Parent();
        return object;
    }

    Matches matches{path};
    const Object* searched = nullptr;
    for (Object* object = &scope; object && !matches.best; object = object->Parent()) {
        // Depth counts from the current ancestor, and the branch already searched is skipped.
        matches.Search(*object, searched, 0);
        searched = object;
    }
    if (!matches.best) {
        // All the other top objects share one `Matches`, so equally shallow finds in two of them
        // are rivals.
        for (const auto& top : TreeRoot::Of(scope).Children()) matches.Search(*top, searched, 0);
    }
    if (matches.rival) {
        throw ContentError(where,
                           fmt::format("'{}' could be {} or {}", path, matches.best->Path(), matches.rival->Path()));
    }
    return matches.best;
}

}  // namespace Engine

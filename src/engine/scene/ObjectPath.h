#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class Object;
struct SourceLocation;

/// Whether the object's path ends in these whole names: "Desk/Fan" for "Booth/Desk/Fan".
bool PathEndsWith(const Object& object, std::string_view names);

/// The object that content means by `path` when it is written on `scope`, or none.
///
/// - "Desk/Fan" is the nearest object whose path ends so: at or under `scope`, else under its parent, and so outwards.
///   Two that are equally near throw a `ContentError` at `where`.
/// - "." is `scope` and ".." its parent; names after them lead straight down.
/// - "^" is the nearest of `scope` and the objects above it that `isWanted`.
Object* FindNearest(Object& scope, std::string_view path, const SourceLocation& where,
                    const std::function<bool(Object&)>& isWanted = nullptr);

}  // namespace Engine

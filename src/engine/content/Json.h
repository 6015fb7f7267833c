#pragma once

#include <string>
#include <string_view>

#include "engine/content/Node.h"

namespace Engine {

/// Lists and maps inside one another. Far more than any record has, and far less than would exhaust the stack.
inline constexpr size_t MAX_JSON_DEPTH = 64;

/// Reads one JSON document. Numbers keep their spelling, so 1 and 1.0 stay apart. Throws a `ContentError` naming
/// `fileName`.
Node ParseJson(std::string_view text, std::string fileName);

/// Compact, with the entries of a map in their order. Throws for a number that JSON cannot hold, such as NaN.
std::string ToJson(const Node& node);

}  // namespace Engine

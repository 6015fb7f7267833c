#pragma once

#include <set>
#include <string>
#include <vector>

namespace Engine {

struct TypeInfo;

/// Loads all content without running any of it, and so logs everything that is wrong with it. The application must
/// have been started with `checkingContent`.
class ContentCheck {
public:
    static void Run();
    /// The registered types that the content read so far does not use.
    static std::vector<std::string> UnusedTypes();

    static void NoteUse(const TypeInfo& type);
    static bool AddRule(void (*rule)());

private:
    std::set<const TypeInfo*> usedTypes;
};

}  // namespace Engine

/// Adds a check of content that belongs to no one asset. `Rule` logs what it finds, or throws a `ContentError`.
#define ENGINE_CONTENT_RULE(Rule) \
    [[maybe_unused]] static const bool IS_ADDED_##Rule = ::Engine::ContentCheck::AddRule(&Rule)

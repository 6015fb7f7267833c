/*
 * Runs the checks over the assets, then the objects, then the added rules. UnusedTypes reports on
 * the types noted up to then, so it is of use after Run.
 */
#include "engine/content/ContentCheck.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/ObjectBuilder.h"

namespace Engine {
namespace {

std::vector<void (*)()>& Rules() {
    // Rules are added while statics are still being initialised, so the list is made at its first
    // use.
    static std::vector<void (*)()> rules;
    return rules;
}

}  // namespace

void ContentCheck::Run() {
    Assets().CheckAll();
    ObjectBuilder::CheckAll();
    for (const auto rule : Rules()) Log::Guard(nullptr, rule);
}

std::vector<std::string> ContentCheck::UnusedTypes() {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeInfo::AllRegistered()) {
        const bool canBeAuthored = type->create || type->load;
        if (canBeAuthored && !Service<ContentCheck>().usedTypes.contains(type)) names.push_back(type->name);
    }
    return names;
}

void ContentCheck::NoteUse(const TypeInfo& type) {
    if (!Application::Exists() || !App().Options().checkingContent) return;
    // Using a type uses its bases too, or a base would be listed as unused.
    for (const TypeInfo* level = &type; level; level = level->base) Service<ContentCheck>().usedTypes.insert(level);
}

bool ContentCheck::AddRule(void (*rule)()) {
    Rules().push_back(rule);
    return true;
}

}  // namespace Engine

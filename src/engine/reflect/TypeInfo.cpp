/*
 * Keeps the registered descriptions, to be found by name or by type id, and follows a
 * description's chain of bases to copy records, write them or collect actions. ENGINE_REGISTER
 * fills the registry from static initialisers with pointers to the descriptions that TypeOf holds
 * as function statics.
 */
#include "engine/reflect/TypeInfo.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/platform/Product.h"

namespace Engine {
namespace {

// Filled before main() and never changed after, so it is not part of any one application.
struct Registry {
    std::map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// Built on first use, because static initialisers in different source files run in no fixed order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const Tracked& instance) {
    const TypeInfo* type = Find(typeid(instance));
    if (!type) throw std::logic_error(fmt::format("{} is not registered", TypeName(typeid(instance))));
    return *type;
}

std::vector<const TypeInfo*> TypeInfo::AllRegistered() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().byName) types.push_back(type);
    return types;
}

bool TypeInfo::Register(const TypeInfo& type) {
    if (!TheRegistry().byName.emplace(type.name, &type).second) {
        // Under ENGINE_REGISTER this leaves a static initialiser, where nothing can catch it, so a
        // duplicate name ends the program at startup.
        throw std::logic_error(fmt::format("two types are registered as {}", type.name));
    }
    TheRegistry().byId.emplace(*type.id, &type);
    return true;
}

// Derived actions come first, but they do not hide those of a base: every action of that name is
// returned, one for each argument type it was given with.
std::vector<const ActionInfo*> TypeInfo::FindActions(std::string_view actionName) const {
    std::vector<const ActionInfo*> found;
    for (const TypeInfo* level = this; level; level = level->base) {
        for (const ActionInfo& action : level->actions) {
            if (action.name == actionName) found.push_back(&action);
        }
    }
    return found;
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& clones) const {
    // The cast is there only because `toBase` takes a mutable pointer; the source is not changed.
    if (base) base->Copy(toBase(to), toBase(const_cast<void*>(from)), clones);
    for (const FieldInfo& field : fields) field.type->copy(field.In(to), field.In(from), clones);
}

Node TypeInfo::Write(const void* record) const {
    Node map = Node::Map();
    ForEachLevel(const_cast<void*>(record), [&map](const TypeInfo& level, const void* part) {
        for (const FieldInfo& field : level.fields) {
            // Fields without `write` are left out, and ReadField passes over the same ones in a
            // stored file.
            if (field.type->write) map.Set(std::string(field.name), field.type->write(field.In(part)));
        }
    });
    return map;
}

std::string TypeInfo::StoredName() const {
    std::string dotted = FullTypeName(*id);
    // "Game::Items::Sword" becomes "Game.Items.Sword", followed by a comma and the product name.
    // BareName in Reader.cpp cuts this back to "Sword".
    for (size_t at = dotted.find("::"); at != std::string::npos; at = dotted.find("::")) dotted.replace(at, 2, ".");
    return fmt::format("{}, {}", dotted, Product::Name());
}

}  // namespace Engine

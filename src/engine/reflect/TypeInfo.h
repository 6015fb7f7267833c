#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Ref.h"

namespace Engine {

class Asset;
class Findings;
class Reader;

/// Leads from each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// What can be done with a value whose type is known only at run time. `Codec` supplies the operations.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    Node (*write)(const void* value);  // None for what is never stored, such as a reference.
};

/// A pointer to a member or a function, with its type put aside until the matching thunk restores it.
class ErasedPointer {
public:
    template <class Pointer>
    explicit ErasedPointer(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(bytes));
        std::memcpy(bytes, &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes, sizeof(Pointer));
        return pointer;
    }

private:
    std::byte bytes[2 * sizeof(void*)]{};
};

struct FieldInfo {
    void* In(void* record) const { return locate(record, member); }
    const void* In(const void* record) const { return locate(const_cast<void*>(record), member); }

    std::string_view name;
    const ValueType* type;
    bool required;
    ErasedPointer member;
    void* (*locate)(void* record, const ErasedPointer& member);
};

/// An operation that content can call by name, with one argument or none.
struct ActionInfo {
    void Call(Tracked& target, const void* argument) const { call(target, argument, operation); }

    std::string_view name;
    const ValueType* parameter;  // None when it takes no argument.
    std::shared_ptr<void> (*newArgument)();
    ErasedPointer operation;
    void (*call)(Tracked& target, const void* argument, const ErasedPointer& operation);
};

struct RuleInfo {
    ErasedPointer operation;
    void (*run)(const void* record, Findings& findings, const ErasedPointer& operation);
};

/// A type's description as the loaders use it. `Type<T>` fills it in.
struct TypeInfo {
    /// Registered types, by name or by identity. None for a type that is not registered.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// The description of what `instance` really is. Throws when that is not registered.
    static const TypeInfo& Of(const Tracked& instance);
    static std::vector<const TypeInfo*> AllRegistered();
    static bool Register(const TypeInfo& type);

    /// Calls `visit(description, record)` for this type and each base, the furthest base first.
    template <class Visit>
    void ForEachLevel(void* record, Visit&& visit) const {
        if (base) base->ForEachLevel(toBase(record), visit);
        visit(*this, record);
    }

    /// Every action of that name, this type's before those of its bases.
    std::vector<const ActionInfo*> FindActions(std::string_view actionName) const;

    /// Copies the described fields. References to what `clones` holds are led to the copies.
    void Copy(void* to, const void* from, const CloneMap& clones) const;
    /// The described fields that can be stored, as a map, those of the bases first.
    Node Write(const void* record) const;
    /// How a stored record is tagged with this type: "Namespace.Type, Product".
    std::string StoredName() const;

    const std::type_info* id = nullptr;
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    std::vector<RuleInfo> rules;

    std::unique_ptr<Tracked> (*create)() = nullptr;
    /// Neither an object, a component nor an asset, and so something that a stored file may name.
    bool isPlainRecord = false;
    std::unique_ptr<Asset> (*load)(const std::string& name) = nullptr;
    ErasedPointer shortForm{nullptr};
    void (*readShortForm)(void* record, const Node& node, Reader& reader, const ErasedPointer& shortForm) = nullptr;
};

/// The address at which a `TypeInfo::Of(instance)` expects its record.
inline void* RecordOf(Tracked& instance) {
    return dynamic_cast<void*>(&instance);
}
inline const void* RecordOf(const Tracked& instance) {
    return dynamic_cast<const void*>(&instance);
}

}  // namespace Engine

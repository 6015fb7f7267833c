#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/reflect/TypeInfo.h"

namespace Engine {

class Object;

template <class V>
struct Codec;

/// What a type's own rule reports to the content check.
class Findings {
public:
    explicit Findings(const Node& node) : node(node) {}

    /// Reported at the line of `field` where the content gives it, and otherwise at the record's.
    void Error(std::string_view message, std::string_view field = {}) const;
    void Warning(std::string_view message, std::string_view field = {}) const;

private:
    ContentError At(std::string_view message, std::string_view field) const;

    const Node& node;
};

/// Fills described values from nodes.
class Reader {
public:
    enum class Mode {
        /// Each mistake is logged as "file:line: message", its field keeps the default, and reading goes on.
        Content,
        /// A template read on its own: what its user is to supply may be missing.
        Fragment,
        /// A file that the game wrote: unknown fields are passed over, and the first mistake throws.
        Stored,
    };

    /// Paths to objects are looked up from `scope`. Assets and stored records have none.
    explicit Reader(Object* scope = nullptr, Mode mode = Mode::Content) : scope(scope), mode(mode) {}

    /// Throws a `ContentError` when the node as a whole is wrong for a `V`. Needs "engine/reflect/Type.h".
    template <class V>
    void Read(V& value, const Node& node) {
        Codec<V>::Read(value, node, *this);
    }
    /// Reads a list of exactly so many items, one into each value. For short forms such as "[lower, upper]".
    template <class... V>
    void ReadItems(const Node& node, V&... values) {
        const Node* item = ExactItems(node, sizeof...(V));
        (Read(values, *item++), ...);
    }
    void ReadRecord(const TypeInfo& type, void* record, const Node& node);
    /// Runs the rules of a loaded asset or component and of every record in it. All it refers to must be loaded.
    void CheckRecord(Tracked& instance, const Node& node);

    /// Runs one step of reading, and deals with the `ContentError` that it may throw as the mode says.
    template <class Step>
    void Attempt(Step&& step) {
        try {
            step();
        } catch (const ContentError& error) {
            Report(error);
        }
    }

    Object* Scope() const { return scope; }
    Mode GetMode() const { return mode; }

    /// The registered type that `node` names, as "Type", "Type: {fields}" or "$type: Type", and its fields. A stored
    /// file names only plain records, and only with "$type", so that nothing it holds can make an asset or a component.
    struct Tagged {
        const TypeInfo* type;  // None when the node is only fields.
        const Node& fields;
    };
    Tagged ReadTag(const Node& node) const;

    /// What a reference field names: an asset, or an object or one of its components, that `isWanted`.
    using Filter = bool (*)(const Tracked&);
    static Tracked* ReadAssetReference(const Node& node, const std::type_info& wanted, Filter isWanted);
    Tracked* ReadSceneReference(const Node& node, const std::type_info& wanted, Filter isWanted) const;
    static Tracked* FindOn(Object& object, Filter isWanted);

private:
    static const Node* ExactItems(const Node& node, size_t count);
    void Report(const ContentError& error) const;
    void ReadFields(const TypeInfo& type, void* record, const Node& node);
    void ReadField(const TypeInfo& type, void* record, const Node& entry);
    static void RunRules(const TypeInfo& type, void* record, const Node& node);

    Object* scope;
    Mode mode;
    bool runsRules = false;
};

}  // namespace Engine

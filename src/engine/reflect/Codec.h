#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Reader.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// How a field of type `V` is read, cloned and stored. The general case is a record with a `Describe`. A value with a
/// notation of its own specialises it:
///
///     static void Read(V&, const Node&, Reader&);         // throws through `node.Fail`
///     static void Copy(V& to, const V& from, const CloneMap&);  // optional: plain assignment otherwise
///     static Node Write(const V&);                        // optional: never stored otherwise
template <class V>
struct Codec {
    static void Read(V& value, const Node& node, Reader& reader) { reader.ReadRecord(TypeOf<V>(), &value, node); }
    static void Copy(V& to, const V& from, const CloneMap& clones) { TypeOf<V>().Copy(&to, &from, clones); }
    static Node Write(const V& value) { return TypeOf<V>().Write(&value); }
};

template <class V>
concept Storable = requires(const V& value) { Codec<V>::Write(value); };

template <class V>
void CopyValue(V& to, const V& from, const CloneMap& clones) {
    if constexpr (requires { Codec<V>::Copy(to, from, clones); }) {
        Codec<V>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType TYPE{
        typeid(V),
        [](void* value, const Node& node, Reader& reader) { Codec<V>::Read(*static_cast<V*>(value), node, reader); },
        [](void* to, const void* from, const CloneMap& clones) {
            CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), clones);
        },
        []() -> Node (*)(const void*) {
            if constexpr (Storable<V>)
                return [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); };
            return nullptr;
        }()};
    return TYPE;
}

/// A `Vec2` is `[x, y]`, or one number for both, and a `Vec3` is `[x, y, z]`, or one number for all three. A `Rect` is
/// `[left, bottom, right, top]`. A `Color` is "#rrggbb", "#rrggbbaa" or a name from palette.yaml, with an optional
/// alpha after a space ("ink 0.5"); or `[r, g, b, a]`.
/// A `Node` field keeps its content as it is, for the owner to read later.
template <class V>
concept Plain =
    std::same_as<V, bool> || std::same_as<V, int> || std::same_as<V, long> || std::same_as<V, long long> ||
    std::same_as<V, float> || std::same_as<V, double> || std::same_as<V, std::string> || std::same_as<V, Vec2> ||
    std::same_as<V, Vec3> || std::same_as<V, Rect> || std::same_as<V, Color> || std::same_as<V, Node>;

template <class V>
struct PlainCodec {
    static void Read(V& value, const Node& node, Reader& reader);
    static Node Write(const V& value);
};

template <Plain V>
struct Codec<V> : PlainCodec<V> {};

namespace Detail {
int ReadEnum(std::span<const Enumerator> all, const Node& node, const Reader& reader);
[[noreturn]] void FailWrongType(const Node& node, const TypeInfo* given, const std::type_info& wanted);
}  // namespace Detail

/// Authored by name, or as a list of names for flags. Stored by number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, Reader& reader) {
        value = static_cast<E>(Detail::ReadEnum(Enumerators<E>(), node, reader));
    }
    static Node Write(E value) { return Codec<int>::Write(static_cast<int>(value)); }
};

/// An asset by its name; an object or a component by the object's path.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        const Reader::Filter isWanted = [](const Tracked& found) { return dynamic_cast<const T*>(&found) != nullptr; };
        value = static_cast<T*>(std::is_base_of_v<Asset, T> ? Reader::ReadAssetReference(node, typeid(T), isWanted)
                                                            : reader.ReadSceneReference(node, typeid(T), isWanted));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        const auto clone = clones.find(from.Get());
        to = clone == clones.end() ? from : Ref<T>(static_cast<T*>(clone->second));
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& list, const Node& node, Reader& reader) {
        if (node.IsNull() && reader.GetMode() == Reader::Mode::Stored) node.Fail("expected a list");
        const std::vector<Node>& items = node.Items();
        list = std::vector<V>(items.size());
        for (size_t i = 0; i < items.size(); ++i) reader.Attempt([&] { reader.Read(list[i], items[i]); });
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const CloneMap& clones) {
        to = std::vector<V>(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], clones);
    }
    static Node Write(const std::vector<V>& list)
        requires Storable<V>
    {
        Node node = Node::List();
        for (const V& item : list) node.children.push_back(Codec<V>::Write(item));
        return node;
    }
};

template <class V, class Order>
struct Codec<std::map<std::string, V, Order>> {
    using Map = std::map<std::string, V, Order>;

    static void Read(Map& map, const Node& node, Reader& reader) {
        map.clear();
        for (const Node& entry : node.Entries()) reader.Attempt([&] { reader.Read(map[entry.key], entry); });
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, clones);
    }
    static Node Write(const Map& map)
        requires Storable<V>
    {
        Node node = Node::Map();
        node.children.reserve(map.size());
        for (const auto& [key, value] : map) {  // Unique keys: a search for each would cost the square of their number.
            node.children.push_back(Codec<V>::Write(value));
            node.children.back().key = key;
        }
        return node;
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Node& node, Reader& reader) {
        value.reset();
        if (!node.IsNull()) reader.Read(value.emplace(V()), node);
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CloneMap& clones) {
        to.reset();
        if (from) CopyValue(to.emplace(V()), *from, clones);
    }
    static Node Write(const std::optional<V>& value)
        requires Storable<V>
    {
        return value ? Codec<V>::Write(*value) : Node();
    }
};

/// A record that may be absent. Where `T` is `Tracked` it may be any registered subclass, written `Type: {fields}`.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool IS_POLYMORPHIC = std::is_base_of_v<Tracked, T>;

    static void Read(std::shared_ptr<T>& value, const Node& node, Reader& reader) {
        value = nullptr;
        if (node.IsNull()) return;
        if constexpr (IS_POLYMORPHIC) {
            if (const auto [type, fields] = reader.ReadTag(node); type) {
                value = Create(*type);
                if (!value) Detail::FailWrongType(node, type, typeid(T));
                return reader.ReadRecord(*type, RecordOf(*value), fields);
            }
        }
        if constexpr (std::is_default_constructible_v<T>) {
            value.reset(new T());
            reader.Read(*value, node);
        } else {
            Detail::FailWrongType(node, nullptr, typeid(T));
        }
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& clones) {
        to = nullptr;
        if (!from) return;
        if constexpr (IS_POLYMORPHIC) {
            if (const TypeInfo* type = SubclassOf(*from)) {
                to = Create(*type);
                return type->Copy(RecordOf(*to), RecordOf(*from), clones);
            }
        }
        if constexpr (std::is_default_constructible_v<T>) {
            to.reset(new T());
            CopyValue(*to, *from, clones);
        }
    }

    static Node Write(const std::shared_ptr<T>& value) {
        if (!value) return {};
        if constexpr (IS_POLYMORPHIC) {
            if (const TypeInfo* type = SubclassOf(*value)) {
                Node node = Node::Map();
                node.Set("$type", Node::Scalar(type->StoredName(), true));
                node.Merge(type->Write(RecordOf(*value)));
                return node;
            }
        }
        return Codec<T>::Write(*value);
    }

private:
    // Shared as a `T` from the start, or its `shared_from_this` would not work.
    static std::shared_ptr<T> Create(const TypeInfo& type) {
        std::unique_ptr<Tracked> record = type.create();
        return std::shared_ptr<T>(dynamic_cast<T*>(record.get()) ? dynamic_cast<T*>(record.release()) : nullptr);
    }
    static const TypeInfo* SubclassOf(const T& value) {
        return typeid(value) == typeid(T) ? nullptr : &TypeInfo::Of(value);
    }
};

}  // namespace Engine

#pragma once

#include "engine/reflect/Reader.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

/// One, two or three keys and a value. Content writes them as a list, such as "[key, value]", or by name; code takes
/// them apart with a structured binding.
template <class... Part>
struct Pair;

template <class T, class V>
struct Pair<T, V> {
    static void Describe(Engine::Type<Pair>& type) {
        type.Field("key", &Pair::key).Field("value", &Pair::value).ShortForm(Read);
    }
    static void Read(Pair& pair, const Engine::Node& node, Engine::Reader& reader) {
        reader.ReadItems(node, pair.key, pair.value);
    }

    T key{};
    V value{};
};

template <class T, class U, class V>
struct Pair<T, U, V> {
    static void Describe(Engine::Type<Pair>& type) {
        type.Field("key1", &Pair::key1).Field("key2", &Pair::key2).Field("value", &Pair::value).ShortForm(Read);
    }
    static void Read(Pair& pair, const Engine::Node& node, Engine::Reader& reader) {
        reader.ReadItems(node, pair.key1, pair.key2, pair.value);
    }

    T key1{};
    U key2{};
    V value{};
};

template <class T, class U, class V, class W>
struct Pair<T, U, V, W> {
    static void Describe(Engine::Type<Pair>& type) {
        type.Field("key1", &Pair::key1)
            .Field("key2", &Pair::key2)
            .Field("key3", &Pair::key3)
            .Field("value", &Pair::value)
            .ShortForm(Read);
    }
    static void Read(Pair& pair, const Engine::Node& node, Engine::Reader& reader) {
        reader.ReadItems(node, pair.key1, pair.key2, pair.key3, pair.value);
    }

    T key1{};
    U key2{};
    V key3{};
    W value{};
};

}  // namespace Orvex

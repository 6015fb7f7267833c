/*
 * Turns the nodes of animation tracks into timed keys and those into keyframes. The constructor
 * settles the length and the default ease first, because spreading a list and checking the times
 * of a map depend on them. `KeysOf` then chooses by the form of the node, and `Smooth` converts
 * the values. The keys in between only point at nodes, so the tree must live until they are
 * converted.
 */
#include "engine/tween/KeyReader.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"

namespace Engine {
namespace {

template <class T>
T ReadValue(const Node& node) {
    T value{};
    Reader().Read(value, node);
    return value;
}

/// Part of an entry's key as a value of its own, so that a mistake in it is reported like any other.
Node WordOf(const Node& entry, size_t from, size_t count = std::string::npos) {
    Node word = Node::Scalar(entry.key.substr(from, count));
    word.location = entry.location;
    return word;
}

float ReadSeconds(const Node& node) {
    const float seconds = node.Float();
    if (seconds < 0) node.Fail("a time cannot be negative");
    return seconds;
}

}  // namespace

KeyReader::KeyReader(const Node& animation, std::span<const Node* const> tracks) {
    if (const Node* given = animation.Find("ease")) ease = ReadValue<Ease>(*given);
    if (const Node* given = animation.Find("length")) {
        length = ReadSeconds(*given);
        // A given length wins over the tracks, and a key beyond it fails later, in `TimedKeys`.
        return;
    }
    for (const Node* track : tracks) {
        // Only a map spells out times. With no map among the tracks the length stays 0.
        if (!track->IsMap()) continue;
        for (const Node& entry : track->children) length = std::max(length, TimeOf(entry));
    }
}

template <class T>
Keyframes<T> KeyReader::Smooth(const Node& track) const {
    std::vector<typename Keyframes<T>::Key> keys;
    for (const Key& key : KeysOf(track)) keys.push_back({key.time, ReadValue<T>(*key.value), key.ease});
    return Keyframes<T>(std::move(keys));
}

// The body of `Smooth` is visible only here, so another value type needs its own line to link.
template Keyframes<float> KeyReader::Smooth(const Node&) const;
template Keyframes<Vec2> KeyReader::Smooth(const Node&) const;
template Keyframes<Color> KeyReader::Smooth(const Node&) const;

Keyframes<Vec2> KeyReader::Points(const Node& track) const {
    // `[3, 4]` is one point, while `[[3, 4], [5, 6]]` has children that are no scalars and is read
    // as two keys.
    const bool isOnePoint =
        track.IsList() && track.children.size() == 2 && std::ranges::all_of(track.children, &Node::IsScalar);
    return isOnePoint ? Keyframes<Vec2>({{.value = ReadValue<Vec2>(track)}}) : Smooth<Vec2>(track);
}

float KeyReader::TimeOf(const Node& entry) {
    // Without a space `find` gives npos, and the whole key is the time.
    return ReadSeconds(WordOf(entry, 0, entry.key.find(' ')));
}

std::vector<KeyReader::Key> KeyReader::KeysOf(const Node& track) const {
    if (track.IsScalar()) return {{0, ease, &track}};
    // An empty list must not reach `SpreadKeys`, where the size less one would wrap round.
    if (track.children.empty()) track.Fail("a track needs a key");
    return track.IsList() ? SpreadKeys(track) : TimedKeys(track);
}

std::vector<KeyReader::Key> KeyReader::SpreadKeys(const Node& list) const {
    const float gaps = static_cast<float>(list.children.size() - 1);
    // A single value has no gaps and does without a length.
    if (gaps > 0 && length == 0) list.Fail("a list of keys needs a 'length' to be spread over");
    std::vector<Key> keys;
    keys.reserve(list.children.size());
    for (const Node& value : list.children) {
        // Three values over a length of 2 land at 0, 1 and 2. The first is set to 0 outright, as a
        // lone value would divide 0 by 0.
        keys.push_back({keys.empty() ? 0 : static_cast<float>(keys.size()) / gaps * length, ease, &value});
    }
    return keys;
}

std::vector<KeyReader::Key> KeyReader::TimedKeys(const Node& map) const {
    std::vector<Key> keys;
    for (const Node& entry : map.children) {
        const float time = TimeOf(entry);
        // Equal times fail too: `Keyframes` searches by time and divides by the span between
        // neighbours.
        if (!keys.empty() && time <= keys.back().time) entry.Fail("the times of keys must rise");
        if (time > length) entry.Fail(fmt::format("the key at {} is past the length, {}", time, length));
        const size_t space = entry.key.find(' ');
        // In "0.5 OutQuad" the ease is what follows the space, and it shapes the stretch that
        // leads to this key. Without one the animation's ease applies, and if that is missing too,
        // `Keyframes` runs a smooth cubic.
        keys.push_back({time, space == std::string::npos ? ease : ReadValue<Ease>(WordOf(entry, space + 1)), &entry});
    }
    return keys;
}

void Codec<Curve>::Read(Curve& curve, const Node& node, Reader&) {
    // A lone word names an ease from 0 to 1, set on the second key because an ease belongs to the
    // key it arrives at. Any other form is a track over a length of 1, without a default ease.
    curve = node.IsScalar() ? Curve({{0, 0}, {1, 1, ReadValue<Ease>(node)}}) : KeyReader(1).Smooth<float>(node);
}

}  // namespace Engine

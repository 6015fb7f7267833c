#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/content/Node.h"
#include "engine/tween/Keyframes.h"

namespace Engine {

/// Reads the tracks of one animation. A track is a single value, a list of values spread evenly over the length, or a
/// map from "seconds" or "seconds Ease" to values. Every mistake throws a `ContentError`.
class KeyReader {
public:
    explicit KeyReader(float length) : length(length) {}
    /// Takes `length` and `ease` from `animation`. Without a length, the last timed key of `tracks` is the end.
    KeyReader(const Node& animation, std::span<const Node* const> tracks);

    float Length() const { return length; }

    template <class T>
    Keyframes<T> Smooth(const Node& track) const;
    /// For positions and sizes, where a lone number means nothing: `[x, y]` is one value and not two keys.
    Keyframes<Vec2> Points(const Node& track) const;

    template <class T, class Read>
    SteppedKeys<T> Stepped(const Node& track, Read read) const {
        SteppedKeys<T> stepped;
        for (const Key& key : KeysOf(track)) stepped.keys.push_back({key.time, read(*key.value)});
        return stepped;
    }

    /// The seconds that the key of a map's entry spells.
    static float TimeOf(const Node& entry);

private:
    struct Key {
        float time;
        std::optional<Ease> ease;
        const Node* value;
    };

    std::vector<Key> KeysOf(const Node& track) const;
    std::vector<Key> SpreadKeys(const Node& list) const;
    std::vector<Key> TimedKeys(const Node& map) const;

    float length = 0;
    std::optional<Ease> ease;
};

}  // namespace Engine

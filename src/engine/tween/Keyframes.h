#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Reader;
struct Node;
template <class V>
struct Codec;

/// A number, vector or colour that changes through keys. It meets each key exactly, and holds the first and the last
/// outside their times.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        /// Shapes the way from the key before. With none it is a smooth curve that overshoots neither key.
        std::optional<Ease> ease;
    };

    Keyframes() = default;
    /// `keys` are in order of time.
    explicit Keyframes(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// Without keys, the default value of `T`.
    T Evaluate(float time) const;

private:
    float SlopeAt(size_t key, int channel) const;
    float SlopeAfter(size_t key, int channel) const;

    std::vector<Key> keys;
};

using Curve = Keyframes<float>;

/// A curve field is written as keys between the times 0 and 1, or as the name of an ease.
template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Node& node, Reader& reader);
};

extern template class Keyframes<float>;
extern template class Keyframes<Vec2>;
extern template class Keyframes<Color>;

/// A value that jumps from key to key, such as a picture.
template <class T>
struct SteppedKeys {
    struct Key {
        float time = 0;
        T value{};
    };

    /// The first key's value holds before its time too. There must be a key.
    const T& Evaluate(float time) const {
        size_t index = 0;
        while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
        return keys.at(index).value;
    }

    std::vector<Key> keys;
};

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

/// A list as a record of its own, for a row of a table.
template <class T>
struct ValueArray {
    static void Describe(Engine::Type<ValueArray>& type) {
        type.Field("values", &ValueArray::values).ShortForm(&ValueArray::values);
    }

    int Length() const { return static_cast<int>(values.size()); }

    std::vector<T> values;
};

using FloatArray = ValueArray<float>;
using IntArray = ValueArray<int>;
using StringArray = ValueArray<std::string>;

}  // namespace Orvex

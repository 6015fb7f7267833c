#pragma once

namespace Kelmor {

/// The inspect modes that something takes part in, as a set of bits.
enum class CheckingType { None = 0, Offense = 1, Documents = 2, All = 3 };

constexpr bool Includes(CheckingType set, CheckingType mode) {
    return (static_cast<int>(set) & static_cast<int>(mode)) != 0;
}

}  // namespace Kelmor

#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Time.h"

namespace Orvex {

/// A value that also remembers what it was when the frame began.
template <class T>
class FrameStartValue {
public:
    const T& Now() const { return value; }
    const T& AtFrameStart() const { return changedInFrame == Engine::Time::Frame() ? earlierValue : value; }

    void Set(T newValue) {
        earlierValue = AtFrameStart();
        changedInFrame = Engine::Time::Frame();
        value = std::move(newValue);
    }

private:
    T value{};
    T earlierValue{};
    std::int64_t changedInFrame = -1;
};

}  // namespace Orvex

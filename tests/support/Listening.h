#pragma once

namespace Testing {

/// What came out of the left speaker.
struct Heard {
    float level = 0;  // RMS, in decibels.
    float peak = 0;
    float frequency = 0;  // Of a single tone, in hertz.
    /// The greatest step from one sample to the next. A click shows here.
    float sharpestEdge = 0;
};

/// Runs frames for that long, and listens. `Audio::MixIntoMemory` must have been called.
Heard Listen(float seconds);

}  // namespace Testing

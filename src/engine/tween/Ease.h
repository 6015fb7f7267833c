#pragma once

namespace Engine {

/// How a motion spends its time. "In" starts gently, "Out" arrives gently. `Step` waits, then jumps at the very end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Step,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The share of the way covered after the share `t` of the time: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace Engine

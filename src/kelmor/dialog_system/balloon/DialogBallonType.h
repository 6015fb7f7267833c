#pragma once

namespace Kelmor {

/// Where a speaker sits: in the booth, or at one of the three seat heights of a car.
enum class DialogBallonType { Mara, LowDriver, MediumDriver, HighDriver };

}  // namespace Kelmor

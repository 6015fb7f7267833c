#pragma once

namespace Kelmor {

/// The names are those of the portraits' animations.
enum class DialogExpression { Idle, Smile, Giggle, Angry, Sad, Pain, Tired, Confused, Concerned, Shocked, Worried };

}  // namespace Kelmor

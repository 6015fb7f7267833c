#pragma once

namespace Orvex {

/// Whether a key counts on every frame that it is down, as it goes down, or as it comes up.
enum class KeyInputType { Hold, Down, Up };

}  // namespace Orvex

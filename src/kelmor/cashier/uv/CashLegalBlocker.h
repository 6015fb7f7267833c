#pragma once

#include "kelmor/cashier/uv/UVDetectionArea.h"

namespace Kelmor {

/// Shades the notes behind it from the lamp. It goes on the object of the graphic that does so.
class CashLegalBlocker : public UVDetectionArea {};

}  // namespace Kelmor

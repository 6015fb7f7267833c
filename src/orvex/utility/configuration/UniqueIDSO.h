#pragma once

#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

/// An asset whose only meaning is that it is itself and no other.
class UniqueIDSO : public DescriptionSO {};

}  // namespace Orvex

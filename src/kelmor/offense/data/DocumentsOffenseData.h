#pragma once

#include "kelmor/offense/data/OffenseData.h"

namespace Kelmor {

/// A field of the driver's papers is false. The visit adds this itself once it has falsified them.
class DocumentsOffenseData : public OffenseData {};

}  // namespace Kelmor

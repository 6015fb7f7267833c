#pragma once

#include "kelmor/dialog_system/request/DialogData.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// Conversations of which any will do.
class DialogRandomPoolSO : public Orvex::RandomPoolSO<DialogData> {};

}  // namespace Kelmor

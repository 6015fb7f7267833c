#pragma once

#include "kelmor/dialog_system/request/DialogSet.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Kelmor {

/// Whole sets of lines, of which a visit draws one.
class DialogSetRandomPoolSO : public Orvex::RandomPoolSO<DialogSet> {};

}  // namespace Kelmor

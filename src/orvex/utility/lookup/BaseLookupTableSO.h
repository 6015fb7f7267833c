#pragma once

#include "engine/content/Asset.h"

namespace Orvex {

/// A lookup table of any kind, as the registry holds it.
class BaseLookupTableSO : public Engine::Asset {};

}  // namespace Orvex

#pragma once

#include "engine/content/Asset.h"

namespace Orvex {

/// The base of the framework's data assets. It holds nothing: what describes an asset is the comment above it.
class DescriptionSO : public Engine::Asset {};

}  // namespace Orvex

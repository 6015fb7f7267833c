#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace Orvex {

/// A record that goes into a save file. Its `Describe` lists what is written. References to assets never are: it
/// keeps their ids beside them.
class ISaveable : public Engine::Tracked {
public:
    /// After reading: turns each saved id back into its asset, also in nested records. An id without an asset leaves
    /// the reference empty. A file may hold null wherever a record is expected.
    virtual void LoadSOReferences() = 0;
    /// A copy, as deep as the summary of a slot needs.
    virtual std::shared_ptr<ISaveable> Clone() const = 0;
};

}  // namespace Orvex

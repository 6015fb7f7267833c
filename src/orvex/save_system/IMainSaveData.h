#pragma once

#include "engine/localization/DateTime.h"
#include "orvex/save_system/ISaveable.h"

namespace Orvex {

/// The record that stands for a whole save slot.
class IMainSaveData : public ISaveable {
public:
    /// Whether this counts as the later save of the two. None, or a record of another type, is older.
    virtual bool IsLatestThan(const IMainSaveData* other) const = 0;
    /// In seconds.
    virtual float GetPlayTime() const = 0;
    /// The minimum date when the stored one cannot be read, which marks the file as damaged.
    virtual Engine::DateTime GetSaveTime() const = 0;
};

}  // namespace Orvex

#pragma once

#include <vector>

#include "orvex/save_system/database/BaseDatabaseSO.h"

namespace Kelmor {

class DaySO;

/// The days of a story, in order.
class DayDatabaseSO : public Orvex::BaseDatabaseSO {
public:
    static void Describe(Engine::Type<DayDatabaseSO>& type);
    /// The one that the registry serves days from, or none.
    static DayDatabaseSO* FindRegistered();

    /// Counted from 1. A day before the first gives the first, and one after the last the last.
    DaySO& GetDaySetting(int day) const;

    using BaseDatabaseSO::GetObjectAssetList;
    AssetList GetObjectAssetList() const override;

private:
    void CheckContent(Engine::Findings& findings) const;

    std::vector<Engine::Ref<DaySO>> daySettingList;
};

}  // namespace Kelmor

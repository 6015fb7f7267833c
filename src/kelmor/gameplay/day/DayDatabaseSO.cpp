/*
 * Holds the ordered days of a story and turns a day number, counted from 1, into its entry. The
 * instance in use is looked up through the database registry by the DaySO type.
 */
#include "kelmor/gameplay/day/DayDatabaseSO.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Kelmor {

ENGINE_REGISTER(DayDatabaseSO);

void DayDatabaseSO::Describe(Engine::Type<DayDatabaseSO>& type) {
    type.Field("daySettingList", &DayDatabaseSO::daySettingList)
        .ShortForm(&DayDatabaseSO::daySettingList)
        .Rule(&DayDatabaseSO::CheckContent);
}

DayDatabaseSO* DayDatabaseSO::FindRegistered() {
    const auto* registry = Orvex::DatabaseRegistrySO::Instance();
    return registry ? dynamic_cast<DayDatabaseSO*>(registry->GetDatabaseSO(typeid(DaySO))) : nullptr;
}

DaySO& DayDatabaseSO::GetDaySetting(int day) const {
    const int lastDay = static_cast<int>(daySettingList.size());
    // With 3 days, day 0 gives index 0 and day 5 gives index 2. In an empty list the index is
    // still 0, and at() throws.
    return *daySettingList.at(std::max(std::min(day, lastDay), 1) - 1);
}

DayDatabaseSO::AssetList DayDatabaseSO::GetObjectAssetList() const {
    return {daySettingList.begin(), daySettingList.end()};
}

void DayDatabaseSO::CheckContent(Engine::Findings& findings) const {
    if (daySettingList.empty()) findings.Error("a story needs at least one day");
}

}  // namespace Kelmor

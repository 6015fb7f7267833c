/*
 * Saves several containers as one record and hands the parts back on loading. Parts are matched by
 * position alone, so the order of saveContainers is part of the file format: moving or inserting a
 * container makes existing files fail the check or reach the wrong container.
 */
#include "orvex/save_system/CompoundContainerSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(CompoundSaveData);
ENGINE_REGISTER(CompoundContainerSO);

void CompoundSaveData::Describe(Engine::Type<CompoundSaveData>& type) {
    type.Field("saveDatas", &CompoundSaveData::saveDatas);
}

CompoundSaveData::CompoundSaveData(const std::vector<Engine::Ref<SaveContainerSO>>& containers) {
    // A container may return its live record, so these entries can share state with it rather than
    // being a snapshot.
    for (const auto& container : containers) saveDatas.push_back(container->ToSaveData());
}

void CompoundContainerSO::Describe(Engine::Type<CompoundContainerSO>& type) {
    type.Base<SaveContainerSO>().Required("saveContainers", &CompoundContainerSO::saveContainers);
}

// Relies on CheckSaveData having passed, which ensures a record for each container. Records beyond
// the last container are ignored.
void CompoundContainerSO::FromSaveData(SaveRecord dataToLoad) {
    const std::vector<SaveRecord>& records = dynamic_cast<CompoundSaveData&>(*dataToLoad).saveDatas;
    for (size_t i = 0; i < saveContainers.size(); ++i) saveContainers[i]->FromSaveData(records.at(i));
}

const Engine::TypeInfo& CompoundContainerSO::GetSaveType() const {
    return Engine::TypeOf<CompoundSaveData>();
}

void CompoundContainerSO::ResetSaveData() {
    for (const auto& container : saveContainers) container->ResetSaveData();
}

void CompoundContainerSO::CheckSaveData(const Engine::Tracked& record) const {
    // The base check comes first because it proves the exact type, which the static_cast below
    // depends on.
    SaveContainerSO::CheckSaveData(record);
    const std::vector<SaveRecord>& records = static_cast<const CompoundSaveData&>(record).saveDatas;
    for (size_t i = 0; i < saveContainers.size(); ++i) {
        // With three containers, a file of two records fails at index 2. A null record fails too,
        // as it is dereferenced below.
        if (i >= records.size() || !records[i]) {
            throw std::runtime_error("it holds no record for " + saveContainers[i]->Name());
        }
        saveContainers[i]->CheckSaveData(*records[i]);
    }
}

}  // namespace Orvex

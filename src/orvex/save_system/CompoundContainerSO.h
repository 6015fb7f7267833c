#pragma once

#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "orvex/save_system/SaveContainerSO.h"

namespace Orvex {

/// The records of several containers, in their order.
struct CompoundSaveData : Engine::Tracked {
    static void Describe(Engine::Type<CompoundSaveData>& type);

    CompoundSaveData() = default;
    explicit CompoundSaveData(const std::vector<Engine::Ref<SaveContainerSO>>& containers);

    /// The first record that is a `T`, or none.
    template <class T>
    std::shared_ptr<T> GetSaveData() const {
        for (const SaveRecord& record : saveDatas) {
            if (auto wanted = std::dynamic_pointer_cast<T>(record)) return wanted;
        }
        return nullptr;
    }

    std::vector<SaveRecord> saveDatas;
};

/// Several containers that share one file.
class CompoundContainerSO : public SaveContainerSO {
public:
    static void Describe(Engine::Type<CompoundContainerSO>& type);

    SaveRecord ToSaveData() const override { return std::make_shared<CompoundSaveData>(saveContainers); }
    void FromSaveData(SaveRecord dataToLoad) override;
    const Engine::TypeInfo& GetSaveType() const override;
    void ResetSaveData() override;
    void CheckSaveData(const Engine::Tracked& record) const override;

    /// The first inner container that is exactly a `T`, or none.
    template <class T>
    T* GetSaveContainer() const {
        for (const auto& reference : saveContainers) {
            if (SaveContainerSO& container = *reference; typeid(container) == typeid(T))
                return static_cast<T*>(&container);
        }
        return nullptr;
    }

    /// The record of the first inner container that saves exactly a `T`, or none.
    template <class T>
    std::shared_ptr<T> GetSaveData() const {
        for (const auto& container : saveContainers) {
            if (*container->GetSaveType().id == typeid(T)) return std::static_pointer_cast<T>(container->ToSaveData());
        }
        return nullptr;
    }
    using SaveContainerSO::GetSaveData;

private:
    std::vector<Engine::Ref<SaveContainerSO>> saveContainers;
};

}  // namespace Orvex

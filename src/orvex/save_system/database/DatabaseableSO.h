#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

/// A content asset that can be found again by its id, which is how saved records refer to it.
class DatabaseableSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<DatabaseableSO>& type);

    /// What records store: the id and a tag that names the class, "Day 3 |(DaySO)|".
    std::string ObjectId() const;
    /// The id alone. The asset's name unless content gives another.
    const std::string& ShortObjectId() const { return IsObjectIdValid() ? objectId : Name(); }
    bool IsObjectIdValid() const { return !objectId.empty(); }
    void SetObjectId(std::string id) { objectId = std::move(id); }

    /// The first asset that answers to a tagged or a bare id, or none. A tag that fits no asset is dropped, so a save
    /// outlives the renaming of a class.
    template <class T>
    static T* GetSOAsset(const std::vector<Engine::Ref<T>>& assets, std::string_view id) {
        return static_cast<T*>(FindById(std::vector<Engine::Ref<DatabaseableSO>>(assets.begin(), assets.end()), id));
    }

private:
    static DatabaseableSO* FindById(std::span<const Engine::Ref<DatabaseableSO>> assets, std::string_view id);

    std::string objectId;
};

}  // namespace Orvex

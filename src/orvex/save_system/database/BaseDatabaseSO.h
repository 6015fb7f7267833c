#pragma once

#include <string_view>
#include <vector>

#include "orvex/save_system/database/DatabaseableSO.h"

namespace Orvex {

/// A list of the assets of one kind.
class BaseDatabaseSO : public Engine::Asset {
public:
    using AssetList = std::vector<Engine::Ref<DatabaseableSO>>;

    virtual AssetList GetObjectAssetList() const = 0;

    /// The asset with that id when it is a `T`, else none.
    template <class T>
    T* GetObjectAsset(std::string_view id) const {
        return dynamic_cast<T*>(DatabaseableSO::GetSOAsset(GetObjectAssetList(), id));
    }
    /// The asset at that place when it is a `T`, else none. An index out of range also warns.
    template <class T>
    T* GetObjectAsset(int index) const {
        return dynamic_cast<T*>(AssetAt(index));
    }
    /// The assets that are a `T`, in order.
    template <class T>
    std::vector<Engine::Ref<T>> GetObjectAssetList() const {
        std::vector<Engine::Ref<T>> assets;
        for (const Engine::Ref<DatabaseableSO>& asset : GetObjectAssetList()) {
            if (T* wanted = dynamic_cast<T*>(asset.Get())) assets.push_back(wanted);
        }
        return assets;
    }

private:
    DatabaseableSO* AssetAt(int index) const;
};

}  // namespace Orvex

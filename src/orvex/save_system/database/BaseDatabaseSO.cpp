/*
 * Fetches an asset by position for the typed lookup in the header, which casts the result and so
 * passes null on.
 */
#include "orvex/save_system/database/BaseDatabaseSO.h"

#include "orvex/utility/DebugManager.h"

namespace Orvex {

DatabaseableSO* BaseDatabaseSO::AssetAt(int index) const {
    const AssetList assets = GetObjectAssetList();
    if (index >= 0 && index < std::ssize(assets)) return assets[index].Get();
    DebugManager::LogWarning(fmt::format("Index {} is out of range for objectAssetList.", index), this);
    return nullptr;
}

}  // namespace Orvex

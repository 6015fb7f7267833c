#pragma once

#include "orvex/save_system/database/BaseDatabaseSO.h"

namespace Orvex {

/// A database for any kind of asset.
class GenericDatabaseSO : public BaseDatabaseSO {
public:
    static void Describe(Engine::Type<GenericDatabaseSO>& type);

    using BaseDatabaseSO::GetObjectAssetList;
    AssetList GetObjectAssetList() const override { return objectAssetList; }

private:
    void CheckIdsDiffer(Engine::Findings& findings) const;

    AssetList objectAssetList;
};

}  // namespace Orvex

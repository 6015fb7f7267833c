/*
 * Holds a database's assets in one list, which content can also write in short form, and checks
 * that no two of them share an id.
 */
#include "orvex/save_system/database/GenericDatabaseSO.h"

#include <set>

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(GenericDatabaseSO);

void GenericDatabaseSO::Describe(Engine::Type<GenericDatabaseSO>& type) {
    type.Field("objectAssetList", &GenericDatabaseSO::objectAssetList)
        .ShortForm(&GenericDatabaseSO::objectAssetList)
        .Rule(&GenericDatabaseSO::CheckIdsDiffer);
}

void GenericDatabaseSO::CheckIdsDiffer(Engine::Findings& findings) const {
    std::set<std::string> ids;
    for (const auto& asset : objectAssetList) {
        // Empty entries are skipped; for the ids a, b, a only the third insert fails, giving one
        // error.
        if (asset && !ids.insert(asset->ObjectId()).second) {
            findings.Error("the id '" + asset->ShortObjectId() + "' is listed twice", "objectAssetList");
        }
    }
}

}  // namespace Orvex

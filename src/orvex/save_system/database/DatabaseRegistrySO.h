#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "orvex/save_system/database/BaseDatabaseSO.h"

namespace Orvex {

/// Knows which database serves each kind of asset. It is filled at run time, and keyed by the exact type: a database
/// registered for a base or a derived class does not answer.
class DatabaseRegistrySO : public Engine::Asset {
public:
    /// The game's one registry, or none.
    static DatabaseRegistrySO* Instance();

    /// Replaces any database that the type already has.
    void SetRuntimeDatabase(const std::type_info& databaseType, BaseDatabaseSO& databaseSO);
    /// None for a type without a database.
    BaseDatabaseSO* GetDatabaseSO(const std::type_info& databaseType) const;

    /// By a tagged or a bare id. A missing database or asset is logged, and gives none.
    template <class T>
    static T* GetAsset(std::string_view id) {
        const BaseDatabaseSO* database = FindDatabase(typeid(T));
        T* asset = database ? database->GetObjectAsset<T>(id) : nullptr;
        if (!asset) LogNotFound(typeid(T), id);
        return asset;
    }

    /// What a saved list of ids that the game keeps unique names, each asset once and in the order first named.
    /// Repeated ids leave the list; an id that finds nothing stays in it, since another build of the game may know it.
    template <class T>
    static std::vector<T*> GetUniqueAssets(std::vector<std::string>& ids) {
        std::set<std::string> seenIds;
        std::erase_if(ids, [&seenIds](const std::string& id) { return !seenIds.insert(id).second; });
        std::vector<T*> assets;
        std::set<const T*> seenAssets;
        for (const std::string& id : ids) {
            T* asset = GetAsset<T>(id);
            if (asset && seenAssets.insert(asset).second) assets.push_back(asset);
        }
        return assets;
    }

    /// Empty for a type without a database.
    template <class T>
    static std::vector<Engine::Ref<T>> GetAssetList() {
        const BaseDatabaseSO* database = FindDatabase(typeid(T));
        return database ? database->GetObjectAssetList<T>() : std::vector<Engine::Ref<T>>();
    }

private:
    static BaseDatabaseSO* FindDatabase(const std::type_info& type);
    static void LogNotFound(const std::type_info& type, std::string_view id);

    std::map<std::type_index, Engine::Ref<BaseDatabaseSO>> runtimeDatabaseSOList;
};

}  // namespace Orvex

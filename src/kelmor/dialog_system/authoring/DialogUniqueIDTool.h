#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "engine/conversation/database/DialogueDatabase.h"

namespace Kelmor {

/// Renumbers dialogue databases so that they can be merged: records of one name come to share an id, and nothing else
/// does. One serves for one run.
class DialogUniqueIDTool {
public:
    using Databases = std::span<const Engine::Ref<Engine::DialogueDatabase>>;

    static void MakeUniqueIDs(Databases databases) { DialogUniqueIDTool().ProcessDatabases(databases); }

    /// Changes nothing if two conversations of one database share an id. Logs the report either way.
    void ProcessDatabases(Databases databases);
    const std::string& Report() const { return report; }

    bool verbose = false;

private:
    using Database = Engine::DialogueDatabase;
    using IDMap = std::map<int, int>;

    struct IDConversion {
        int oldID = 0;
        int newID = 0;
    };

    /// The ids of one kind, over all the databases.
    struct IDRegister {
        /// The id itself if it is free, else `nextFree` if that is, else one above all so far.
        int Take(int id, int nextFree);

        std::map<std::string, IDConversion> byName;
        std::set<int> used;
        int highest = 0;
    };

    struct MasterIDs {
        IDRegister actors, items, locations, variables, conversations;
    };

    /// From old id to new within one database, for each kind of field that holds one.
    using References = std::map<Engine::DialogueField::Kind, IDMap>;

    void Process(Databases databases);
    bool DetermineNewIDs(const Database& database);
    bool CheckConversationIDs(const Database& database);
    void Convert(Database& database);
    void ConvertConversations(Database& database, const References& references);
    void ConvertRecords(std::string_view kind, Database::Records& records, const IDRegister& ids,
                        const References& references);
    static IDMap MapOf(const Database::Records& records, const IDRegister& ids);
    static void ConvertFields(std::vector<Engine::DialogueField>& fields, const References& references);
    void Detail(const std::string& line);

    MasterIDs master;
    std::string report;
};

}  // namespace Kelmor

/*
 * Renumbers a set of databases in two passes. The first enters each record's name in the registers
 * of `master`, which hand out the new ids, and checks the conversation ids; the second writes the
 * new ids into records, conversations, entries, links and fields. Conversations draw their ids
 * only in the second pass, one database after another. The registers are never cleared, so a
 * second run on the same object would find ids already taken.
 */
#include "kelmor/dialog_system/authoring/DialogUniqueIDTool.h"

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {
namespace {

using Engine::Conversation;
using Engine::DialogueRecord;
using Kind = Engine::DialogueField::Kind;

// An id without an entry stays as it is. It is looked up once, so chains are not followed: with 1
// to 2 and 2 to 3 in the map, 1 becomes 2.
void Renumber(int& id, const std::map<int, int>& newIDs) {
    if (const auto found = newIDs.find(id); found != newIDs.end()) id = found->second;
}

}  // namespace

int DialogUniqueIDTool::IDRegister::Take(int id, int nextFree) {
    // With 1, 2 and 5 used, Take(2, 3) gives 3. The same call again finds both 2 and 3 used and
    // gives 6. `highest` is never below a used id, so one above it is sure to be free.
    if (used.contains(id)) id = used.contains(nextFree) ? highest + 1 : nextFree;
    used.insert(id);
    highest = std::max(highest, id);
    return id;
}

void DialogUniqueIDTool::ProcessDatabases(Databases databases) {
    report = "Unique ID Tool Report:";
    Process(databases);
    Orvex::DebugManager::Log(report);
}

void DialogUniqueIDTool::Process(Databases databases) {
    std::vector<Database*> distinct;
    for (const auto& database : databases) {
        // Unset entries are dropped and a database listed twice is taken once. Converted twice,
        // its conversations would find their own ids taken and move again.
        if (database && std::ranges::count(distinct, database.Get()) == 0) distinct.push_back(database.Get());
    }
    if (distinct.empty()) {
        report += " No databases to process.";
        return;
    }
    for (const Database* database : distinct) {
        // Every database is examined before the first is changed, so leaving here keeps them all
        // as they were.
        if (!DetermineNewIDs(*database)) return;
    }
    for (Database* database : distinct) Convert(*database);
    Detail("");
    report += fmt::format("Assigned unique IDs to {} databases.", databases.size());
}

bool DialogUniqueIDTool::DetermineNewIDs(const Database& database) {
    Detail("Determining new IDs for database " + database.Name());
    const auto determine = [](const Database::Records& records, IDRegister& ids) {
        for (const DialogueRecord& record : records) {
            // A name met before, in whichever database, keeps its new id. If Mara is 1 in the
            // first database and 4 in the second, and 1 was free, both end up with 1.
            const auto [conversion, isNew] = ids.byName.try_emplace(record.name);
            conversion->second.oldID = record.id;
            if (isNew) conversion->second.newID = ids.Take(record.id, Database::NextFreeId(records));
        }
    };
    determine(database.actors, master.actors);
    determine(database.items, master.items);
    determine(database.locations, master.locations);
    determine(database.variables, master.variables);
    return CheckConversationIDs(database);
}

bool DialogUniqueIDTool::CheckConversationIDs(const Database& database) {
    // Within one database an id must mean one conversation, or a link could not tell which one it
    // leads to. The same id in two databases is fine, since ConvertConversations moves the later
    // one.
    std::set<int> seen;
    for (const Conversation& conversation : database.conversations) {
        if (seen.insert(conversation.id).second) continue;
        std::string error = fmt::format(
            "Unable to process conversations. In database '{}' two or more conversations have the same conversation ID "
            "{}:",
            database.Name(), conversation.id);
        for (const Conversation& each : database.conversations) error += "\n" + each.title;
        report += error;
        Orvex::DebugManager::LogError(error, &database);
        return false;
    }
    return true;
}

void DialogUniqueIDTool::Convert(Database& database) {
    Detail("Converting IDs in database " + database.Name());
    // Taken before any id changes, since the fields still hold the old ones.
    const References references = {{Kind::Actor, MapOf(database.actors, master.actors)},
                                   {Kind::Item, MapOf(database.items, master.items)},
                                   {Kind::Location, MapOf(database.locations, master.locations)}};
    ConvertConversations(database, references);
    ConvertRecords("Actor", database.actors, master.actors, references);
    ConvertRecords("Item", database.items, master.items, references);
    ConvertRecords("Location", database.locations, master.locations, references);
    ConvertRecords("Variable", database.variables, master.variables, references);
}

// Also those that keep their id: their speakers, and the conversations that they link to, may have moved.
void DialogUniqueIDTool::ConvertConversations(Database& database, const References& references) {
    IDMap newIDs;
    // Taken once, while all the old ids still stand. If it is 3 and an earlier database holds 1
    // and 2, conversations 1 and 2 become 3 and 4: the second finds 3 used and goes one above the
    // highest.
    const int nextFree = Database::NextFreeId(database.conversations);
    for (const Conversation& conversation : database.conversations) {
        const int newID = newIDs[conversation.id] = master.conversations.Take(conversation.id, nextFree);
        if (newID == conversation.id) continue;
        Detail(fmt::format("Conversation '{0}': ID [{1}]-->[{2}]", conversation.title, conversation.id, newID));
    }

    // A second loop, because a link may lead to a conversation further down the list, whose new id
    // has to be known by then.
    for (Conversation& conversation : database.conversations) {
        Renumber(conversation.id, newIDs);
        ConvertFields(conversation.fields, references);
        for (Engine::ConversationEntry& entry : conversation.entries) {
            // Copied from the conversation instead of looked up, so the entry agrees with its
            // owner whatever it held before.
            entry.conversationId = conversation.id;
            Renumber(entry.actorId, references.at(Kind::Actor));
            Renumber(entry.conversantId, references.at(Kind::Actor));
            ConvertFields(entry.fields, references);
            for (Engine::EntryLink& link : entry.links) {
                Renumber(link.originConversationId, newIDs);
                Renumber(link.destinationConversationId, newIDs);
            }
        }
    }
}

void DialogUniqueIDTool::ConvertRecords(std::string_view kind, Database::Records& records, const IDRegister& ids,
                                        const References& references) {
    for (DialogueRecord& record : records) {
        // The name is sure to be found, since DetermineNewIDs has entered every record of these
        // databases.
        const int oldID = std::exchange(record.id, ids.byName.at(record.name).newID);
        if (oldID != record.id) Detail(fmt::format("{} {}: ID [{}]-->[{}]", kind, record.name, oldID, record.id));
        ConvertFields(record.fields, references);
    }
}

DialogUniqueIDTool::IDMap DialogUniqueIDTool::MapOf(const Database::Records& records, const IDRegister& ids) {
    IDMap newIDs;
    // If two records of one database share an old id, references to it follow the first.
    for (const DialogueRecord& record : records) newIDs.try_emplace(record.id, ids.byName.at(record.name).newID);
    return newIDs;
}

void DialogUniqueIDTool::ConvertFields(std::vector<Engine::DialogueField>& fields, const References& references) {
    for (Engine::DialogueField& field : fields) {
        std::optional<int> id = Engine::NumberText::ParseInt(field.value);
        // Only whole numbers in a field of a referring kind are touched. An actor field "4"
        // becomes "1" if actor 4 moved to 1, while a "4" in a field of some other kind stays.
        if (!id || !references.contains(field.kind)) continue;
        Renumber(*id, references.at(field.kind));
        field.value = std::to_string(*id);
    }
}

void DialogUniqueIDTool::Detail(const std::string& line) {
    if (verbose) report += "\n" + line;
}

}  // namespace Kelmor

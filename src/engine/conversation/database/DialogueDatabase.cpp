/*
 * Fills the database from its screenplay files and answers lookups in it. OnLoaded turns the
 * sources into one list of files and has the reader add the records and conversations;
 * CheckEntries goes over the entries so made and logs syntax errors and missing translations. The
 * lookups are linear searches that give null for what is absent.
 */
#include "engine/conversation/database/DialogueDatabase.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/ContentFiles.h"
#include "engine/conversation/ScriptMachine.h"
#include "engine/conversation/database/ScreenplayReader.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"

namespace Engine {
namespace {

// The first match wins, so of two conversations with one title the earlier is found. The pointer
// goes into the container itself.
template <class Item, class Items, class Key, class Member>
const Item* FindBy(const Items& items, const Key& key, Member Item::*member) {
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? nullptr : &*found;
}

void Report(const ConversationEntry& entry, std::string_view message) {
    Log::Error(ContentError(entry.location, message).what());
}

void CheckTranslations(const ConversationEntry& entry) {
    const std::vector<Language*>& languages = Service<Localization>().Languages();
    // The first language is in `text`, so three languages allow two translations and a third is
    // reported.
    if (entry.translations.size() >= languages.size())
        Report(entry, "the line has more texts than there are languages");
    // Language 2 is looked for at translations[1]; a missing and an empty text count the same.
    for (size_t i = 1; i < languages.size(); ++i) {
        if (i <= entry.translations.size() && !entry.translations[i - 1].empty()) continue;
        Report(entry, fmt::format("the line is missing in {}", languages[i]->Name()));
    }
}

}  // namespace

ENGINE_REGISTER(DialogueDatabase);

const DialogueField* DialogueRecord::FindField(std::string_view fieldName) const {
    return FindBy(fields, fieldName, &DialogueField::name);
}

void DialogueDatabase::Describe(Type<DialogueDatabase>& type) {
    type.Field("sources", &DialogueDatabase::sources)
        .ShortForm(&DialogueDatabase::sources)
        .Rule(&DialogueDatabase::CheckEntries);
}

const Conversation* DialogueDatabase::FindConversation(std::string_view title) const {
    return FindBy(conversations, title, &Conversation::title);
}

const Conversation* DialogueDatabase::FindConversation(int id) const {
    return FindBy(conversations, id, &Conversation::id);
}

const ConversationEntry* DialogueDatabase::FindDestination(const EntryLink& link) const {
    const Conversation* conversation = FindConversation(link.destinationConversationId);
    return conversation ? conversation->FindEntry(link.destinationId) : nullptr;
}

const DialogueRecord* DialogueDatabase::FindActor(std::string_view name) const {
    return FindBy(actors, name, &DialogueRecord::name);
}

const DialogueRecord* DialogueDatabase::FindRecord(const Records& records, int id) {
    return FindBy(records, id, &DialogueRecord::id);
}

void DialogueDatabase::OnLoaded() {
    std::vector<std::string> files;
    for (const std::string& source : sources) {
        if (source.ends_with(ScreenplayReader::EXTENSION)) {
            files.push_back(source);
        } else {
            std::ranges::copy(Files().List(source, ScreenplayReader::EXTENSION), std::back_inserter(files));
        }
    }
    // All files go in at once, as a speaker or the target of a jump may stand in a later one.
    ScreenplayReader(*this).Read(files);
}

void DialogueDatabase::CheckEntries(Findings&) const {
    for (const Conversation& conversation : conversations) {
        for (const ConversationEntry& entry : conversation.entries) {
            // Mistakes are logged at the entry's own place and the loop goes on, so one does not
            // hide those of later entries.
            if (const auto mistake = Scripts().FindSyntaxError(entry)) Report(entry, *mistake);
            if (!entry.text.empty()) CheckTranslations(entry);
        }
    }
}

}  // namespace Engine

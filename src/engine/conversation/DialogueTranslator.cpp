/*
 * Finds the wording of names and lines in the current language. DialogueTerms builds the key under
 * which a text is looked up, and DialogueTranslator asks the localization service for it. An empty
 * answer counts as no translation, and the search then falls back on what the entry or the caller
 * supplied.
 */
#include "engine/conversation/DialogueTranslator.h"

#include <algorithm>

#include "engine/conversation/database/Conversation.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(DialogueTranslator);

void DialogueTerms::Describe(Type<DialogueTerms>& type) {
    type.Field("actorHeader", &DialogueTerms::actorHeader)
        .Field("entryHeader", &DialogueTerms::entryHeader)
        .Field("minimumDigits", &DialogueTerms::minimumDigits);
}

std::string DialogueTerms::KeyOfActor(std::string_view name) const {
    return actorHeader + std::string(name);
}

std::string DialogueTerms::KeyOf(const ConversationEntry& entry) const {
    return entryHeader + KeyOfConversation(entry.conversationTitle) + NumberText::Padded(entry.id, minimumDigits);
}

std::string DialogueTerms::KeyOfConversation(std::string_view title) {
    return std::string(title) + "/";
}

std::string DialogueTranslator::TranslateName(std::string_view actorName) const {
    const std::string& translated = Service<Localization>().Translate(terms.KeyOfActor(actorName));
    return translated.empty() ? std::string(actorName) : translated;
}

std::string DialogueTranslator::TranslateText(const ConversationEntry& entry) const {
    const Localization& localization = Service<Localization>();
    if (const std::string& term = localization.Translate(terms.KeyOf(entry)); !term.empty()) return term;

    const std::vector<Language*>& languages = localization.Languages();
    // The first language is the one that the entry's own text stands for, so the translations
    // begin with the second. The third language has place 2 and reads translations[1]; with only
    // one translation, place 2 is out of range and the entry's text is used.
    const size_t place = std::ranges::find(languages, &localization.CurrentLanguage()) - languages.begin();
    const bool isTranslated = place > 0 && place <= entry.translations.size() && !entry.translations[place - 1].empty();
    return isTranslated ? entry.translations[place - 1] : entry.text;
}

}  // namespace Engine

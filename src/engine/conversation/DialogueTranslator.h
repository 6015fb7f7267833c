#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

struct ConversationEntry;

/// How the terms of a dialogue database are named.
struct DialogueTerms {
    static void Describe(Type<DialogueTerms>& type);

    /// "Speaker/Pell".
    std::string KeyOfActor(std::string_view name) const;
    /// "Dialogue/Odo/Arrives/003".
    std::string KeyOf(const ConversationEntry& entry) const;
    /// What the keys of a conversation's entries have in common, after the header: "Odo/Arrives/".
    static std::string KeyOfConversation(std::string_view title);

    std::string actorHeader = "Speaker/";
    std::string entryHeader = "Dialogue/";
    int minimumDigits = 3;
};

/// Gives names and lines in the current language: by their term where there is one, else by the translation that the
/// screenplay has beside the line, else as they stand.
class DialogueTranslator : public Component {
public:
    void Configure(const DialogueTerms& newTerms) { terms = newTerms; }

    std::string TranslateName(std::string_view actorName) const;
    std::string TranslateText(const ConversationEntry& entry) const;

private:
    DialogueTerms terms;
};

}  // namespace Engine

/*
 * Makes the buttons of the cheat windows and ties each to its event. CheatEntrySettings holds the
 * data of one cheat and owns the choice of its CheatEntry; CreateCheatEntry must run before
 * InitializeClickCallback, which uses the entry without a test. A click goes from the button
 * through the entry's stored callback to the event in the settings.
 */
#include "kelmor/cheat_window/CheatEntry.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

namespace {

// "Cheats/Add Money" names its button "CheatAddMoney", the same in every language.
std::string ObjectName(const std::string& key) {
    std::string name = "Cheat";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole key is kept.
    for (const char c : key.substr(key.rfind('/') + 1)) {
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace

ENGINE_REGISTER(CheatEntry);

void CheatEntry::Describe(Engine::Type<CheatEntry>& type) {
    type.Required("button", &CheatEntry::button).Required("text", &CheatEntry::text);
}

void CheatEntry::SetEntry(const std::string& title) const {
    text->SetTerm(title);
}

void CheatEntry::OnCreated() {
    // The lambda reads the member at the time of the click, so the callback may be set or replaced
    // after this runs.
    button->onClick.AddListener({this, [this] { onClickCallback(); }});
}

void CheatEntrySettings::Describe(Engine::Type<CheatEntrySettings>& type) {
    type.Required("cheatName", &CheatEntrySettings::cheatName)
        .Field("cheatEntry", &CheatEntrySettings::cheatEntry)
        .Field("onClickEntry", &CheatEntrySettings::onClickEntry)
        .Field("cheatType", &CheatEntrySettings::cheatType);
}

void CheatEntrySettings::CreateCheatEntry(const Engine::Template<CheatEntry>& cheatEntryPrefab,
                                          Engine::Object& mainMenuParent, Engine::Object& gameplayParent) {
    // An entry that exists already keeps its parent and object name; just its label is set again.
    if (!cheatEntry) {
        cheatEntry = &cheatEntryPrefab.Instantiate(&GetParent(mainMenuParent, gameplayParent));
        cheatEntry->GetObject().SetName(ObjectName(cheatName.key));
    }
    cheatEntry->SetEntry(cheatName.key);
}

Engine::Object& CheatEntrySettings::GetParent(Engine::Object& mainMenuParent, Engine::Object& gameplayParent) const {
    return cheatType == CheatType::Gameplay ? gameplayParent : mainMenuParent;
}

}  // namespace Kelmor

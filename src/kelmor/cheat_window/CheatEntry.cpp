#include "kelmor/cheat_window/CheatEntry.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

ENGINE_REGISTER(CheatEntry);

void CheatEntry::Describe(Engine::Type<CheatEntry>& type) {
    type.Required("button", &CheatEntry::button).Required("text", &CheatEntry::text);
}

void CheatEntry::SetEntry(const std::string& title) const {
    text->SetText(title);
}

void CheatEntry::OnCreated() {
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
    if (!cheatEntry) cheatEntry = &cheatEntryPrefab.Instantiate(&GetParent(mainMenuParent, gameplayParent));
    cheatEntry->SetEntry(cheatName);
}

Engine::Object& CheatEntrySettings::GetParent(Engine::Object& mainMenuParent, Engine::Object& gameplayParent) const {
    return cheatType == CheatType::Gameplay ? gameplayParent : mainMenuParent;
}

}  // namespace Kelmor

#pragma once

#include <string>

#include "engine/localization/Term.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelmor {

/// One button of a cheat window.
class CheatEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<CheatEntry>& type);

    /// The title names a term; a title that no term has is shown as it is.
    void SetEntry(const std::string& title) const;
    void SetOnClickCallback(Engine::Callback<> callback) { onClickCallback = std::move(callback); }

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
    Engine::Callback<> onClickCallback;
};

/// One cheat: its label, its window and what it does.
class CheatEntrySettings : public Engine::Tracked {
public:
    enum class CheatType { MainMenu, Gameplay };

    static void Describe(Engine::Type<CheatEntrySettings>& type);

    /// Labels its button, which it first makes unless one was placed.
    void CreateCheatEntry(const Engine::Template<CheatEntry>& cheatEntryPrefab, Engine::Object& mainMenuParent,
                          Engine::Object& gameplayParent);
    void InitializeClickCallback() { cheatEntry->SetOnClickCallback({this, &CheatEntrySettings::InvokeOnClick}); }

private:
    Engine::Object& GetParent(Engine::Object& mainMenuParent, Engine::Object& gameplayParent) const;
    void InvokeOnClick() const { onClickEntry.Invoke(); }

    Engine::Term cheatName;
    Engine::Ref<CheatEntry> cheatEntry;
    Engine::WiredEvent onClickEntry;
    CheatType cheatType = CheatType::MainMenu;
};

}  // namespace Kelmor

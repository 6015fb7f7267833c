/*
 * Turns each choice into a button made from the template, and keeps the buttons' objects so that
 * `Close` can take them all away again.
 */
#include "engine/conversation/view/ChoiceMenu.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Engine {

ENGINE_REGISTER(ChoiceMenu);

void ChoiceMenu::Describe(Type<ChoiceMenu>& type) {
    type.Required("buttonTemplate", &ChoiceMenu::buttonTemplate)
        .Field("onOpened", &ChoiceMenu::onOpened)
        .Field("onClosed", &ChoiceMenu::onClosed);
}

void ChoiceMenu::Open(std::span<const SpokenLine> choices, Callback<const ConversationEntry&> onChosen) {
    for (const SpokenLine& choice : choices) {
        Button& button = buttonTemplate.Instantiate(&GetObject());
        Ref<Text>(button.GetObject().GetComponentInChildren<Text>(Search::IncludeInactive))->SetText(choice.text);
        // Captures the entry pointer and not `choice`, which belongs to the caller's span and may
        // be gone by the time of the click.
        button.onClick.AddListener({this, [this, onChosen, entry = choice.entry] {
                                        Close();
                                        onChosen(*entry);
                                    }});
        buttons.push_back(&button.GetObject());
    }
    onOpened.Invoke();
}

void ChoiceMenu::Close() {
    if (buttons.empty()) return;
    // The list is emptied before `onClosed` is raised, so a listener that calls `Close` again
    // finds nothing to do.
    for (const Ref<Object>& button : std::exchange(buttons, {})) {
        button->SetActive(false);
        button->Destroy();
    }
    onClosed.Invoke();
}

}  // namespace Engine

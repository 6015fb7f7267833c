#pragma once

#include <span>
#include <vector>

#include "engine/conversation/ConversationRunner.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"

namespace Engine {

class Button;

/// Offers the player's possible lines, each as a button under its own object.
class ChoiceMenu : public Component {
public:
    static void Describe(Type<ChoiceMenu>& type);

    /// A pick closes it first, and then calls back.
    void Open(std::span<const SpokenLine> choices, Callback<const ConversationEntry&> onChosen);
    void Close();

    WiredEvent onOpened;
    WiredEvent onClosed;

private:
    Template<Button> buttonTemplate;  // With a Text in it.

    std::vector<Ref<Object>> buttons;
};

}  // namespace Engine

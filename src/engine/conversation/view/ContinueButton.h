#pragma once

#include "engine/ui/widgets/Button.h"

namespace Engine {

class ConversationView;

/// The button that completes a line, or moves on from a complete one.
class ContinueButton : public Button {
public:
    static void Describe(Type<ContinueButton>& type);

    /// What a click does, but also while the button is hidden or locked.
    void FastForward();

protected:
    void OnCreated() override;

private:
    Ref<ConversationView> view;
};

}  // namespace Engine

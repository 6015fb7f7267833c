#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelmor {

class TweenAnimation;

/// A button that tweens between a normal and a selected look. Selecting it returns its related buttons to normal.
class TweenButton : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenButton>& type);

    bool IsNormalState() const { return isNormalState; }

    void SetNormalStateAnimation();
    void SetSelectedStateAnimation();
    void ToggleNormalSelectedState();
    // Only from the other state, whose animation they complete first.
    void TrySetNormalStateAnimation();
    void TrySetSelectedStateAnimation();
    void TrySetNormalOtherButtons();

    /// Stops both animations and puts the button back in its place. It still counts as being in the state it was in.
    void InstantNormalState();
    /// Also drops a hovered or pressed look.
    void ForceNormalState();
    void ForceStaySelected(bool isSelected);

    void AddListener(Engine::Callback<> onClick) const;
    void SetInteractable(bool isInteractable) const;

private:
    void Initialize();

    Engine::Ref<TweenAnimation> normalStateAnimation;
    Engine::Ref<TweenAnimation> selectedStateAnimation;
    Engine::WiredEvent onNormalState, onSelectedState;
    Engine::Ref<Engine::Button> button;
    std::vector<Engine::Ref<TweenButton>> otherRelatedButtons;

    bool isNormalState = true;
    bool isInitialized = false;
    Engine::Vec2 defaultPosition{0};  // Anchored, as it was before the first change of state.
};

}  // namespace Kelmor

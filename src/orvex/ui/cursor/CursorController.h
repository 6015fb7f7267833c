#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Orvex {

class BoolEventChannelSO;

/// The cursor that is drawn in place of the system's. Channels choose its state, and each state has a picture in each
/// set. On a mobile screen it switches itself off.
class CursorController : public Engine::Component {
public:
    enum class State { Normal, Hover, Click, Loading, Rotate };

    /// One set of pictures.
    struct VisualState {
        static void Describe(Engine::Type<VisualState>& type);

        bool IsMatch(std::string_view name) const { return visualName == name; }
        void SetVisualState(State state) const;
        void SetVisualState(bool isVisible) const { visualObject->SetActive(isVisible); }

        std::string visualName;
        Engine::Ref<Engine::Object> visualObject;
        std::vector<Pair<State, Engine::Ref<Engine::Object>>> cursorStateList;
    };

    static void Describe(Engine::Type<CursorController>& type);

    static bool IsVisible();
    /// The system's pointer is hidden either way.
    static void SetCursorVisible(bool isVisible);
    static void ForceSetCursor(State state);

    State CurrentState() const { return currentState; }
    void SetCursor(State state);
    void SetCursor() { SetCursor(currentState); }
    void SetVisualCursor(bool isVisible) const;
    /// An unknown name changes nothing.
    void ChangeVisualState(std::string_view visualName);

protected:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    /// Calls `visit` with each channel and the listener that belongs on it.
    template <class Visit>
    void ForEachChannel(Visit visit);
    void OnHover(bool isHover);
    void OnClick(bool isClick);
    void OnRotate(bool isRotate);
    void OnLoadingScreen(bool showLoading) { Switch(State::Loading, showLoading); }
    /// Switching a state off leaves any other state alone.
    void Switch(State state, bool isOn);
    const VisualState& CurrentVisualState() const { return cursorVisualStateList.at(currentVisualIndex); }

    Engine::Ref<BoolEventChannelSO> onHoverChannelSO;
    Engine::Ref<BoolEventChannelSO> onClickChannelSO;
    Engine::Ref<BoolEventChannelSO> onRotateChannelSO;
    Engine::Ref<BoolEventChannelSO> onLoadingScreenChannelSO;
    Engine::Ref<BoolEventChannelSO> onLoadingScreenWithoutBackgroundChannelSO;
    Engine::Ref<Engine::Object> visualParent;
    std::vector<VisualState> cursorVisualStateList;  // It starts with the first.

    Engine::Ref<Engine::Canvas> canvasParent;
    State currentState = State::Normal;
    size_t currentVisualIndex = 0;
    bool inRotate = false;
};

}  // namespace Orvex

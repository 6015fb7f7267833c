/*
 * Listeners come from the described field or from RegisterEvent, and both end up in one event that
 * the click handler invokes.
 */
#pragma once

#include <utility>

#include "engine/input/PointerHandlers.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
struct PointerEvent;
}  // namespace Engine

namespace Orvex {

/// Tells its listeners of two quick clicks on its object.
class DoubleClickDetector : public Engine::Component, public Engine::ClickHandler {
public:
    static constexpr float DOUBLE_CLICK_INTERVAL = 0.2f;  // seconds

    static void Describe(Engine::Type<DoubleClickDetector>& type);

    void RegisterEvent(Engine::Callback<> callback) { onDoubleClick.AddListener(std::move(callback)); }
    void UnregisterEvent(const Engine::Callback<>& callback) { onDoubleClick.RemoveListener(callback); }

protected:
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    Engine::WiredEvent onDoubleClick;
    // Starting at 0 makes the first interval the whole click time, which is harmless because a
    // first click does not have a count of 2.
    double lastClickTime = 0;
};

}  // namespace Orvex

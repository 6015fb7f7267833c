#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CashWindow;
class OffenseSO;
class PlayerDataSO;
class UVFlashLight;

/// The lamp's cradle on the desk. A click takes the lamp up or puts it back; a drag carries it straight to the notes.
/// It goes on a parent of its button, so that a drag ends in no click.
class UVButton : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<UVButton>& type);

    void Initialize(CashWindow& window);
    /// Shows it only once the player has been told about counterfeits.
    void UpdateState() const;
    bool IsInUVMode() const { return isInUVMode; }
    /// Works while the button is locked too.
    void SetActiveUVFlashlight(bool isActive) const;
    void SetInteractable(bool isInteractable) const;

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent&) override {}

private:
    void ToggleUVFlashlight();

    Engine::Ref<Engine::Button> uvButton;
    std::vector<Engine::Ref<Engine::Graphic>> uvButtonImageList;  // The lamp at rest.
    Engine::Ref<UVFlashLight> uvFlashLight;
    Engine::Ref<Engine::Object> uvModeOverlay;
    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<OffenseSO> offenseSO;
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveUVModeChannel;

    Engine::Ref<CashWindow> cashWindow;
    bool isInUVMode = false;
};

}  // namespace Kelmor

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class PenObject;

/// The button that switches document mode. The pen is in the player's hand for as long as that lasts, however it ends.
class DocumentInspectToggleUI : public Engine::Component {
public:
    static void Describe(Engine::Type<DocumentInspectToggleUI>& type);

    void ToggleOffenseState();
    void ToggleEnableInspectButtonInteractable(bool isEnabled);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowPen(bool isDocumentMode);

    Engine::Ref<Engine::Button> toggleButton;
    Engine::Ref<PenObject> penObject;  // Unless given, the scene's.
    Engine::Ref<Orvex::BaseEventChannelSO> toggleSetActiveChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveOffenseChannel;  // Raised with no value, for listeners to refresh.
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveDocumentChannel;
};

}  // namespace Kelmor

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Dropdown;
class Sprite;
}  // namespace Engine

namespace Kelmor {

class DialogConfigurationSO;
class DialogManager;

/// Lets a writer pick any conversation and watch it. It keeps out of sight while that plays.
class DialogEditorPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogEditorPlayer>& type);

    void PlayConversation();

protected:
    void OnStarted() override;

private:
    Engine::Ref<DialogManager> dialogManager;
    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Ref<Engine::Sprite> backgroundSprite;
    Engine::Ref<Engine::Dropdown> conversationDropdown;
    Engine::Ref<Engine::Button> playButton;
};

}  // namespace Kelmor

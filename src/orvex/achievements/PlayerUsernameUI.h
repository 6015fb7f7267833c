#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Orvex {

/// Shows the name of whoever is signed in when it starts. What is shown with the name, its label among it, is hidden
/// while nobody is.
class PlayerUsernameUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerUsernameUI>& type);

    void SetPlayerNameUI() const;
    static std::string GetPlayerName();

private:
    void OnStarted() override { SetPlayerNameUI(); }

    Engine::Ref<Engine::Text> textMesh;
    Engine::Ref<Engine::Object> shownWithName;
};

}  // namespace Orvex

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Orvex {

/// Shows the name of whoever is signed in when it starts.
class PlayerUsernameUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerUsernameUI>& type);

    void SetPlayerNameUI() const;
    static std::string GetPlayerName();

private:
    void OnStarted() override { SetPlayerNameUI(); }

    Engine::Ref<Engine::Text> textMesh;
};

}  // namespace Orvex

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {

/// Writes the game's version into a text.
class UIGameVersion : public Engine::Component {
public:
    static void Describe(Engine::Type<UIGameVersion>& type);

protected:
    void OnStarted() override;

private:
    Engine::Ref<Engine::Text> versionText;
    bool withGameTitle = false;
};

}  // namespace Orvex

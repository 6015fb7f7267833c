#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Orvex {

class SocialMediaSO;

/// Makes a button open a link, and hides its object in a build that does not offer the link.
class SocialMediaButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SocialMediaButton>& type);

    void OpenURL() const;

protected:
    void OnStarted() override;

private:
    Engine::Ref<SocialMediaSO> socialMediaSO;
    Engine::Ref<Engine::Button> button;  // When unset, the one on this object.
};

}  // namespace Orvex

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "orvex/utility/condition/VariableBranch.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Orvex {

/// Gives images the sprite of the first branch whose conditions hold. While none does they keep what they have.
class ChangeSpriteBasedOnVariable : public Engine::Component {
public:
    static void Describe(Engine::Type<ChangeSpriteBasedOnVariable>& type);

    void ChangeSprite() const;

protected:
    void OnEnabled() override;
    void OnStarted() override { ChangeSprite(); }
    void OnDisabled() override;

private:
    using Branch = VariableBranch<Engine::Ref<Engine::Sprite>>;

    std::vector<Engine::Ref<Engine::Image>> rendererList;
    std::vector<Branch> spriteList;
};

}  // namespace Orvex

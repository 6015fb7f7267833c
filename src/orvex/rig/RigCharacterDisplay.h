#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Rig;
class RigDefinition;
}  // namespace Engine

namespace Orvex {

/// A portrait: a rig under a canvas that loops one animation, and can be frozen and tinted.
class RigCharacterDisplay : public Engine::Component {
public:
    static void Describe(Engine::Type<RigCharacterDisplay>& type);

    /// Its first pose is set again when it is next enabled.
    void Setup(const Engine::RigDefinition* dataAsset, std::string startAnimation);
    void StartAnimation() { StartAnimation(startingAnimation); }
    /// An unknown name restarts the animation that it has, or with none picks any.
    void StartAnimation(std::string_view state);
    /// Before the first pose has been drawn, the wish is only noted.
    void FreezeCharacter(bool freeze);
    /// Shows on a frozen portrait too.
    void SetColor(Engine::Color color);

protected:
    void OnCreated() override { Graphic(); }
    void OnEnabled() override;

    /// Also before it is created.
    Engine::Rig& Graphic();

private:
    Engine::Routine SetRigPose();

    Engine::Ref<Engine::Rig> skeletonGraphic;  // By default the one beside it.
    Engine::Ref<const Engine::RigDefinition> skeletonDataAsset;
    std::string startingAnimation;
    bool isAutoPlay = true;

    bool hasSetup = false;
    bool hasSetPose = false;
    bool isFreeze = false;
};

}  // namespace Orvex

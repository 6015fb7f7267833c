#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The base of what the lamp's light can fall on. Its areas can be hit only in UV mode, so they catch no other clicks.
class UVDetectionArea : public Engine::Component {
public:
    static void Describe(Engine::Type<UVDetectionArea>& type);

    virtual void SetDetectionMode(bool isDetectionMode);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Orvex::BoolEventChannelSO> onDetectionModeChannel;
    Engine::Ref<Engine::Graphic> detectionImage;
    std::vector<Engine::Ref<Engine::Graphic>> extraDetections;
};

}  // namespace Kelmor

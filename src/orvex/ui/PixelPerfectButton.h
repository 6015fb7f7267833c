#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orvex {

/// Makes images take the pointer only where they can be seen.
class PixelPerfectButton : public Engine::Component {
public:
    static constexpr float ALPHA_THRESHOLD = 0.1f;

    static void Describe(Engine::Type<PixelPerfectButton>& type);

protected:
    void OnStarted() override;

private:
    std::vector<Engine::Ref<Engine::Image>> imageList;
};

}  // namespace Orvex

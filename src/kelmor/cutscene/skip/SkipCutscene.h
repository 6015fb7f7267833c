#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "kelmor/cutscene/skip/BaseSkipCutscene.h"

namespace Engine {
class Slider;
}

namespace Kelmor {

/// Skips a cutscene when a key has been held for long enough. On a phone it switches itself off.
class SkipCutscene : public BaseSkipCutscene {
public:
    static void Describe(Engine::Type<SkipCutscene>& type);

protected:
    void OnEnabled() override;

private:
    Engine::Routine SkipOnHold();

    float holdDuration = 0;  // seconds
    Engine::Ref<Engine::Slider> skipSlider;
    std::vector<Engine::Key> keyForSkip;
};

}  // namespace Kelmor

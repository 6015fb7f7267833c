#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Orvex {

/// Highlights figures by filling them with a flat colour.
class RigFillEffectHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<RigFillEffectHelper>& type);

    void PlaySelectedEffect() { PlayEffect(selectedColor, selectedFillAmount); }
    /// After its first moment it fades in the selected colour too.
    void PlayNormalEffect() { PlayEffect(normalColor, normalFillAmount); }
    void SetMaterialFillEffect(Engine::Color fillColor, float fillAmount) const;

protected:
    void OnUpdate() override;

private:
    void PlayEffect(Engine::Color color, float amount);

    Engine::Color normalColor;
    float normalFillAmount = 0;
    Engine::Color selectedColor{1, 0, 0, 1};
    float selectedFillAmount = 1;
    float duration = 0.5f;  // seconds
    std::vector<Engine::Ref<Engine::Graphic>> renderers;

    bool isPlayEffect = false;
    float currentFillAmount = 0;
    float targetFillAmount = 0;
    float currentDuration = 0;
};

}  // namespace Orvex

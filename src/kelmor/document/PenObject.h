#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The pen that follows the pointer in document mode. It is put out of sight while the game is paused.
class PenObject : public Engine::Component {
public:
    static void Describe(Engine::Type<PenObject>& type);

    /// Takes it up, at the pointer, or puts it down.
    void SetActiveness(bool isActive);
    void ShowPenObject();
    void HidePenObject();

protected:
    void OnCreated() override;
    void OnUpdate() override { MoveToPointer(); }
    void OnDestroyed() override;

private:
    void MoveToPointer();

    Engine::Ref<Orvex::BaseEventChannelSO> pauseGameChannel, resumeGameChannel;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float showTweenDuration = 0.3f;  // seconds
    Engine::Ease showTweenType = Engine::Ease::OutSine;

    Engine::Tween fadeIn;
};

}  // namespace Kelmor

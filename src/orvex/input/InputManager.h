#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/input/FrameStartValue.h"

namespace Orvex {

class InputActionHandler;
class InputActionSO;
class InputLayerHandler;

/// Owns the stack of input layers and, for each key asset, the stack of its handlers. What is added before there is a
/// manager waits for one. Adding something again moves it to the top.
class InputManager : public Engine::Component {
public:
    static void AddInputLayer(InputLayerHandler* inputLayerHandler);
    static void RemoveInputLayer(InputLayerHandler* inputLayerHandler);

    static void AddInputAction(InputActionHandler* inputActionHandler);
    static void RemoveInputAction(InputActionHandler* inputActionHandler);
    /// Whether it is the top handler of its key, and already was when the frame began.
    static bool IsInputOnTop(const InputActionHandler* inputActionHandler);

    InputLayerHandler* CurrentInputLayer() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct HandlerStack {
        void Push(InputActionHandler& handler);
        void Remove(InputActionHandler& handler);

        std::vector<Engine::Ref<InputActionHandler>> handlers;
        FrameStartValue<Engine::Ref<InputActionHandler>> top;
    };

    void AddLayerToStack(InputLayerHandler& layer);
    void RemoveLayerFromStack(InputLayerHandler& layer);

    // The last of each is the top.
    std::vector<Engine::Ref<InputLayerHandler>> inputLayersStack;
    std::map<const InputActionSO*, HandlerStack> inputActionStack;
};

}  // namespace Orvex

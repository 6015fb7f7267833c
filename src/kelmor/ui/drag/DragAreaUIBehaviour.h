#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelmor {

/// The rectangle that dragged things are kept inside. It takes the area to be centred on its pivot and to be the size
/// of their parent, and pays no heed to their scale or rotation.
class DragAreaUIBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<DragAreaUIBehaviour>& type);

    // Each gives an anchored position inside the area.
    Engine::Vec2 CalculateUIPosition(const Engine::Transform& rectTransform);
    /// After a movement of `delta` screen pixels.
    Engine::Vec2 CalculateUIPosition(const Engine::Transform& rectObject, const Engine::Rect& rect,
                                     Engine::Vec2 originalPosition, Engine::Vec2 delta);
    static Engine::Vec2 CalculateValidPosition(const Engine::Transform& rectTransformArea,
                                               const Engine::Transform& rectObject);

protected:
    /// What was dragged to an edge stays in reach when the area shrinks, as the whole canvas does with the window.
    void OnResized() override;

private:
    Engine::Ref<Engine::Transform> rectTransformArea;  // By default its own.
};

}  // namespace Kelmor

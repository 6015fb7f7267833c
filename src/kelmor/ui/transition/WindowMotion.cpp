/*
 * Builds the tweens that carry a panel between its resting place and a point, scaling it between
 * nothing and full size on the way. Both directions go through the screen: the target is projected
 * to a screen point, then taken back through the panel's own view, so the two may live in
 * different views.
 */
#include "kelmor/ui/transition/WindowMotion.h"

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Kelmor::WindowMotion {
namespace {

Engine::Vec2 ScreenPointOf(const Engine::Transform* place) {
    if (place) return Engine::ScreenViewOf(place->GetObject()).Point(place->WorldCenter());
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreen({0, 0}) : Engine::Service<Engine::Screen>().Size() / 2.0f;
}

/// In the world that the panel lives in.
Engine::Vec2 ClosedPoint(const Engine::Transform& panel, const Engine::Transform* closedPlace) {
    return Engine::ScreenViewOf(panel.GetObject()).Inverse().Point(ScreenPointOf(closedPlace));
}

}  // namespace

Engine::Tween GrowFrom(Engine::Transform& panel, const Engine::Transform* closedPlace, float duration,
                       Engine::Ease ease) {
    // Read before the panel is moved and shrunk below, since these are the values the tween
    // returns to.
    const Engine::Vec2 position = panel.AnchoredPosition();
    const Engine::Vec2 scale = panel.LocalScale();
    panel.SetWorldPosition(ClosedPoint(panel, closedPlace));
    panel.SetLocalScale({0, 0});
    return Engine::Tweens::NewSequence()
        .Join(Engine::Tweens::MoveAnchored(panel, position, duration))
        .Join(Engine::Tweens::Scale(panel, scale, duration))
        .SetEase(ease);
}

Engine::Tween ShrinkInto(Engine::Transform& panel, const Engine::Transform* closedPlace, float duration,
                         Engine::Ease ease) {
    // Position and scale are captured by value when the tween is built, so the shrinking cannot
    // alter them. The callback is appended after both joined tweens, once the panel is at scale
    // zero.
    const auto restore = [&panel, position = panel.AnchoredPosition(), scale = panel.LocalScale()] {
        panel.SetAnchoredPosition(position);
        panel.SetLocalScale(scale);
    };
    return Engine::Tweens::NewSequence()
        .Join(Engine::Tweens::MoveWorld(panel, ClosedPoint(panel, closedPlace), duration))
        .Join(Engine::Tweens::Scale(panel, {0, 0}, duration))
        .AppendCallback({&panel, restore})
        .SetEase(ease);
}

}  // namespace Kelmor::WindowMotion

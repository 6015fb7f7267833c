/*
 * Builds one tween sequence that flies a transform to a world position and, if asked, scales it
 * during the last part of the flight.
 */
#include "kelmor/cashier/CashUIAnimationParameters.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Kelmor {

void CashUIAnimationParameters::Describe(Engine::Type<CashUIAnimationParameters>& type) {
    type.Field("moveDuration", &CashUIAnimationParameters::moveDuration)
        .Field("moveEaseType", &CashUIAnimationParameters::moveEaseType)
        .Field("doScale", &CashUIAnimationParameters::doScale)
        .Field("targetScale", &CashUIAnimationParameters::targetScale)
        .Field("startScaleAt", &CashUIAnimationParameters::startScaleAt)
        .Field("scaleEaseType", &CashUIAnimationParameters::scaleEaseType);
}

Engine::Tween CashUIAnimationParameters::Animate(Engine::Transform& transform, Engine::Vec2 targetWorldPosition,
                                                 Engine::Callback<> onFinishCallback) const {
    namespace Tweens = Engine::Tweens;
    const Engine::Object* parent = transform.GetObject().Parent();
    // MoveLocal works in the parent's space, so the world target is converted. Without a parent
    // the two spaces are the same.
    const Engine::Vec2 target = parent ? parent->GetTransform().ToLocal(targetWorldPosition) : targetWorldPosition;

    const Engine::Sequence flight = Tweens::NewSequence();
    flight.Append(Tweens::MoveLocal(transform, target, moveDuration).SetEase(moveEaseType));
    if (doScale) {
        // The scaling takes what is left of the move, so both end together: ShrinkingAway with its
        // 0.4 seconds starts it at 0.6 * 0.4 = 0.24 and gives it 0.16.
        const float start = startScaleAt * moveDuration;
        flight.Insert(start,
                      Tweens::Scale(transform, Engine::Vec2(targetScale), moveDuration - start).SetEase(scaleEaseType));
    }
    return flight.SetTarget(transform).OnComplete(std::move(onFinishCallback));
}

}  // namespace Kelmor

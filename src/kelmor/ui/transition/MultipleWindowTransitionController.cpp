/*
 * Fans one open or close request out to a list of child transitions and merges their reports into
 * one start and one end. PlayAll sets two counters to the number of children, and each child's
 * report takes one off through CheckStart or CheckEnd. The report that brings a counter to zero
 * runs the stored callback.
 */
#include "kelmor/ui/transition/MultipleWindowTransitionController.h"

#include <utility>

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(MultipleWindowTransitionController);

void MultipleWindowTransitionController::Describe(Engine::Type<MultipleWindowTransitionController>& type) {
    type.Required("windowTransitionList", &MultipleWindowTransitionController::windowTransitionList);
}

void MultipleWindowTransitionController::PlayOpenTransitionAnimation(Engine::Callback<> onStart,
                                                                     Engine::Callback<> onEnd) {
    PlayAll(&WindowTransitionController::PlayOpenTransitionAnimation, std::move(onStart), std::move(onEnd));
}

void MultipleWindowTransitionController::PlayCloseTransitionAnimation(Engine::Callback<> onStart,
                                                                      Engine::Callback<> onEnd) {
    PlayAll(&WindowTransitionController::PlayCloseTransitionAnimation, std::move(onStart), std::move(onEnd));
}

void MultipleWindowTransitionController::PlayAll(PlayOperation play, Engine::Callback<> onStart,
                                                 Engine::Callback<> onEnd) {
    if (!TryBeginTransition()) return;
    startedTransitionCount = endedTransitionCount = static_cast<int>(windowTransitionList.size());
    // Both callbacks are stored before any child plays, since a child may report its start, or
    // even its end, from within the loop below.
    startTransitionCallback = std::move(onStart);
    endTransitionCallback = std::move(onEnd);
    // No child will report, so both checks are made by hand. Each counter goes from 0 to -1, which
    // is not above zero, and its callback runs.
    if (windowTransitionList.empty()) {
        CheckStart();
        CheckEnd();
    }
    for (const auto& child : windowTransitionList)
        ((*child).*play)({this, &MultipleWindowTransitionController::CheckStart},
                         {this, &MultipleWindowTransitionController::CheckEnd});
}

void MultipleWindowTransitionController::CountDown(int& remaining, const Engine::Callback<>& callback) {
    // With three children the counter goes 3, 2, 1, 0, and the first two reports return here.
    if (--remaining > 0) return;
    callback();
    isInTransition = false;
}

}  // namespace Kelmor

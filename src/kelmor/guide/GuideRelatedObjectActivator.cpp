/*
 * Hides one object at the start and shows it once its chapter is unlocked. From OnCreated to
 * OnDestroyed the component listens on up to three optional channels. Initialize does the hiding,
 * while the unlock raises and the day's preparation both end in SetActiveObject, which does the
 * showing. The first Initialize has to come before the unlocks, as it hides the object whatever
 * was shown earlier.
 */
#include "kelmor/guide/GuideRelatedObjectActivator.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/guide/GuideEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(GuideRelatedObjectActivator);

using Self = GuideRelatedObjectActivator;

void GuideRelatedObjectActivator::Describe(Engine::Type<GuideRelatedObjectActivator>& type) {
    type.Field("guideSO", &Self::guideSO)
        .Required("targetObject", &Self::targetObject)
        .Field("onGameManagerInitializeChannel", &Self::onGameManagerInitializeChannel)
        .Field("onUnlockedGuideChannel", &Self::onUnlockedGuideChannel)
        .Field("onDayPrepareChannel", &Self::onDayPrepareChannel);
}

void GuideRelatedObjectActivator::OnCreated() {
    if (onGameManagerInitializeChannel) onGameManagerInitializeChannel->RegisterListener({this, &Self::Initialize});
    if (onUnlockedGuideChannel) {
        // The channel carries either a single chapter or a list of them, so each form gets its own
        // handler.
        onUnlockedGuideChannel->RegisterListener({this, &Self::SetActiveObject});
        onUnlockedGuideChannel->RegisterListener({this, &Self::OnUnlockedNewGuides});
    }
    if (onDayPrepareChannel) onDayPrepareChannel->RegisterListener({this, &Self::OnDayPrepare});
}

void GuideRelatedObjectActivator::OnDestroyed() {
    if (onGameManagerInitializeChannel) onGameManagerInitializeChannel->RemoveListener({this, &Self::Initialize});
    if (onUnlockedGuideChannel) {
        onUnlockedGuideChannel->RemoveListener({this, &Self::SetActiveObject});
        onUnlockedGuideChannel->RemoveListener({this, &Self::OnUnlockedNewGuides});
    }
    if (onDayPrepareChannel) onDayPrepareChannel->RemoveListener({this, &Self::OnDayPrepare});
}

void GuideRelatedObjectActivator::Initialize() {
    // Only the first call with a chapter set hides the object, so a repeated raise can't hide what
    // an unlock has shown since.
    if (guideSO && !std::exchange(hasInitialized, true)) targetObject->SetActive(false);
}

void GuideRelatedObjectActivator::SetActiveObject(const GuideSO* guide) {
    // guideSO is tested first so that a null guide can't match an unassigned one.
    if (guideSO && guideSO == guide) targetObject->SetActive(true);
}

void GuideRelatedObjectActivator::OnUnlockedNewGuides(const GuideList& guides) {
    for (const Engine::Ref<GuideSO>& guide : guides) SetActiveObject(guide.Get());
}

void GuideRelatedObjectActivator::OnDayPrepare(const DaySO* daySO) {
    if (daySO->unlockGuide) OnUnlockedNewGuides(daySO->newUnlockedGuides);
}

}  // namespace Kelmor

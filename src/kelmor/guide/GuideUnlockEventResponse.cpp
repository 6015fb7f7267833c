/*
 * Fires wired reactions when a chosen chapter turns up in a list. The component passes its
 * enabling and disabling on to its responders, and each of those listens to a channel of chapter
 * lists and, if one is set, to a channel of days. Both paths meet in OnUnlockGuides, which makes
 * the test.
 */
#include "kelmor/guide/GuideUnlockEventResponse.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/guide/GuideEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(GuideUnlockEventResponse);

void GuideChannelResponder::Describe(Engine::Type<GuideChannelResponder>& type) {
    type.Required("guideEventChannelSO", &GuideChannelResponder::guideEventChannelSO)
        .Field("dayEventChannelSO", &GuideChannelResponder::dayEventChannelSO)
        .Required("guideSO", &GuideChannelResponder::guideSO)
        .Field("eventResponses", &GuideChannelResponder::eventResponses);
}

void GuideChannelResponder::RegisterListener() {
    // The callback names this element's address, and RemoveListener has to name the same one, so
    // the vector of responders must not be resized or reordered while the component is enabled.
    guideEventChannelSO->RegisterListener({this, &GuideChannelResponder::OnUnlockGuides});
    if (dayEventChannelSO) dayEventChannelSO->RegisterListener({this, &GuideChannelResponder::OnDay});
}

void GuideChannelResponder::RemoveListener() {
    guideEventChannelSO->RemoveListener({this, &GuideChannelResponder::OnUnlockGuides});
    if (dayEventChannelSO) dayEventChannelSO->RemoveListener({this, &GuideChannelResponder::OnDay});
}

void GuideChannelResponder::OnUnlockGuides(const GuideList& guides) const {
    // A list that holds the chapter twice still invokes the event once, and an empty list not at
    // all.
    if (std::ranges::count(guides, guideSO) > 0) eventResponses.Invoke();
}

void GuideChannelResponder::OnDay(const DaySO* daySO) const {
    OnUnlockGuides(daySO->newUnlockedGuides);
}

void GuideUnlockEventResponse::Describe(Engine::Type<GuideUnlockEventResponse>& type) {
    type.Field("guideChannelResponders", &GuideUnlockEventResponse::guideChannelResponders);
}

void GuideUnlockEventResponse::OnEnabled() {
    for (GuideChannelResponder& responder : guideChannelResponders) responder.RegisterListener();
}

void GuideUnlockEventResponse::OnDisabled() {
    for (GuideChannelResponder& responder : guideChannelResponders) responder.RemoveListener();
}

}  // namespace Kelmor

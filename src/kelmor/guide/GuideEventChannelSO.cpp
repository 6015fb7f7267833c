/*
 * Passes guide lists and window requests to the listeners of the matching form, then raises the
 * plain event.
 */
#include "kelmor/guide/GuideEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(GuideEventChannelSO);

void GuideEventChannelSO::Describe(Engine::Type<GuideEventChannelSO>& type) {
    // The lambda picks the single-chapter form, as RaiseEvent is overloaded.
    type.Base<BaseEventChannelSO>().Action("RaiseEvent",
                                           [](GuideEventChannelSO& self, GuideSO* guide) { self.RaiseEvent(guide); });
}

void GuideEventChannelSO::RaiseEvent(GuideList guideList) const {
    onListParameterEventRaised.Raise(guideList);
    RaiseEvent();
}

void GuideEventChannelSO::RaiseEvent(GuideSO* newGuide, GuideList guideList, Engine::Callback<> callback,
                                     int windowIndex) const {
    // The callback is moved on to the listeners; nothing here calls it.
    onListCallbackEventRaised.Raise(newGuide, guideList, std::move(callback), windowIndex);
    RaiseEvent();
}

}  // namespace Kelmor

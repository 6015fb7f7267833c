#pragma once

#include "kelmor/guide/GuideSO.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// A channel whose raises carry one chapter, a list of chapters, or a request to open a window at a chapter. Each form
/// calls its own listeners and then those without parameters.
class GuideEventChannelSO : public Orvex::TypedEventChannelSO<GuideSO*> {
public:
    using ListListener = Engine::Callback<const GuideList&>;
    /// Takes the chapter to open at, all unlocked chapters, what to call at the close, and which place to open in.
    using RequestListener = Engine::Callback<GuideSO*, const GuideList&, Engine::Callback<>, int>;

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    static void Describe(Engine::Type<GuideEventChannelSO>& type);

    void RegisterListener(ListListener listener) { onListParameterEventRaised.Add(std::move(listener)); }
    void RemoveListener(const ListListener& listener) { onListParameterEventRaised.Remove(listener); }
    void RaiseEvent(GuideList guideList) const;

    void RegisterListener(RequestListener listener) { onListCallbackEventRaised.Add(std::move(listener)); }
    void RemoveListener(const RequestListener& listener) { onListCallbackEventRaised.Remove(listener); }
    void RaiseEvent(GuideSO* newGuide, GuideList guideList, Engine::Callback<> callback, int windowIndex) const;

private:
    Engine::Event<const GuideList&> onListParameterEventRaised;
    Engine::Event<GuideSO*, const GuideList&, Engine::Callback<>, int> onListCallbackEventRaised;
};

}  // namespace Kelmor

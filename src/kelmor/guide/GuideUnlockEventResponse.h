#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/guide/GuideSO.h"

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
class GuideEventChannelSO;

/// Responds to every raised list of chapters that holds its own, and to a day that brings it.
class GuideChannelResponder : public Engine::Tracked {
public:
    static void Describe(Engine::Type<GuideChannelResponder>& type);

    void RegisterListener();
    void RemoveListener();

private:
    void OnUnlockGuides(const GuideList& guides) const;
    void OnDay(const DaySO* daySO) const;

    Engine::Ref<GuideEventChannelSO> guideEventChannelSO;
    Engine::Ref<DayEventChannelSO> dayEventChannelSO;
    Engine::Ref<GuideSO> guideSO;
    Engine::WiredEvent eventResponses;
};

/// Lets its responders listen while it is enabled.
class GuideUnlockEventResponse : public Engine::Component {
public:
    static void Describe(Engine::Type<GuideUnlockEventResponse>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<GuideChannelResponder> guideChannelResponders;
};

}  // namespace Kelmor

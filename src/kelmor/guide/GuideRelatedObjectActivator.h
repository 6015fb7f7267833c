/*
 * Declares a component driven by channels: its handlers are private and reached through the
 * listeners it registers for its own lifetime.
 */
#pragma once

#include "engine/scene/Component.h"
#include "kelmor/guide/GuideSO.h"

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DayEventChannelSO;
class DaySO;
class GuideEventChannelSO;

/// Keeps an object hidden until the morning on which its chapter is unlocked.
class GuideRelatedObjectActivator : public Engine::Component {
public:
    static void Describe(Engine::Type<GuideRelatedObjectActivator>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void SetActiveObject(const GuideSO* guide);
    void OnUnlockedNewGuides(const GuideList& guides);
    void OnDayPrepare(const DaySO* daySO);

    // Without a chapter, no handler touches targetObject, which then keeps the state it has in the
    // scene.
    Engine::Ref<GuideSO> guideSO;
    Engine::Ref<Engine::Object> targetObject;
    Engine::Ref<Orvex::BaseEventChannelSO> onGameManagerInitializeChannel;
    Engine::Ref<GuideEventChannelSO> onUnlockedGuideChannel;
    Engine::Ref<DayEventChannelSO> onDayPrepareChannel;

    // Turns true at the first Initialize that finds a guideSO and never goes back.
    bool hasInitialized = false;
};

}  // namespace Kelmor

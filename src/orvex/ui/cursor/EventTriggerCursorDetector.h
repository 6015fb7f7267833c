#pragma once

#include "engine/core/Event.h"
#include "orvex/ui/cursor/BaseCursorDetector.h"

namespace Engine {
class PointerTrigger;
}  // namespace Engine

namespace Orvex {

/// A cursor detector for anything that has a pointer trigger.
class EventTriggerCursorDetector : public BaseCursorDetector {
public:
    static void Describe(Engine::Type<EventTriggerCursorDetector>& type);

    /// Each listener writes whether the cursor may react, and the last one decides.
    Engine::Event<bool&> canRaiseEventOverride;

protected:
    void OnCreated() override;
    bool CanRaiseEvent() const override;

private:
    Engine::Ref<Engine::PointerTrigger> eventTrigger;  // By default the one beside it.
};

}  // namespace Orvex

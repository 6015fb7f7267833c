#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class BoolEventChannelSO;

/// Tells the cursor that something pressable is hovered or pressed. On a mobile screen it switches itself off.
class BaseCursorDetector : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseCursorDetector>& type);

    // Beginning needs `CanRaiseEvent`; ending never does.
    void TryStartHoverEvent();
    void TryEndHoverEvent();
    void TryStartClickEvent();
    /// The cursor ignores hovering during a click, so this tells it again.
    void TryEndClickEvent();

    void InvokeStartHoverEvent() const;
    void InvokeEndHoverEvent() const;
    void InvokeStartClickEvent();
    void InvokeEndClickEvent();

protected:
    void OnCreated() override;
    void OnDisabled() override;

    virtual bool CanRaiseEvent() const { return true; }
    bool IsHovered() const { return isHovered; }

private:
    Engine::Ref<BoolEventChannelSO> onHoverChannelSO;
    Engine::Ref<BoolEventChannelSO> onClickChannelSO;

    bool isHovered = false;
    bool isClicked = false;
};

}  // namespace Orvex

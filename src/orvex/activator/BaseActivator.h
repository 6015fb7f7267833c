#pragma once

#include "engine/scene/Component.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/ChannelList.h"

namespace Orvex {

/// Switches something on and off when channels are raised. It listens from its creation to its destruction, so it can
/// switch its own object back on.
class BaseActivator : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseActivator>& type);

    virtual void SetActiveTarget(bool isActive) const = 0;
    void ActivateObject() const { SetActiveTarget(true); }
    void DeactivateObject() const { SetActiveTarget(false); }

protected:
    void OnCreated() override { RegisterListener(); }
    void OnDestroyed() override { RemoveListener(); }

    virtual void RegisterListener();
    virtual void RemoveListener();

private:
    ChannelList<> setActiveChannelList;
    ChannelList<> setDeactiveChannelList;
    ChannelList<BoolEventChannelSO> setActiveChannelBoolList;
};

}  // namespace Orvex

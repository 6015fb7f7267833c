#pragma once

#include "orvex/activator/ObjectActivator.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Orvex {

/// An object activator that also hears channels whose value it applies the other way round.
class InvertableObjectActivator : public ObjectActivator {
public:
    static void Describe(Engine::Type<InvertableObjectActivator>& type);

    void InvertedSetActiveTarget(bool isActive) const { SetActiveTarget(!isActive); }

protected:
    void RegisterListener() override;
    void RemoveListener() override;

private:
    ChannelList<BoolEventChannelSO> invertedSetActiveChannelBoolList;
};

}  // namespace Orvex

#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Orvex {
class BaseEventChannelSO;
class IntEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// One lamp of the panel.
class PenaltyCounterIndicator : public Engine::Component {
public:
    static void Describe(Engine::Type<PenaltyCounterIndicator>& type);

    void SetActive(bool isActive) const { indicatorObject->SetActive(isActive); }

private:
    Engine::Ref<Engine::Object> indicatorObject;  // The lit part.
};

/// The row of lamps that shows how many penalties the player has gained today.
class PenaltyCounterPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<PenaltyCounterPanel>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Initialize();
    void SetActiveIndicator(int penaltyCount) const;

    Engine::Template<PenaltyCounterIndicator> indicatorPrefab;
    Engine::Ref<Engine::Object> indicatorParent;
    Engine::Ref<Orvex::BaseEventChannelSO> gameManagerInitializeChannel;
    Engine::Ref<Orvex::IntEventChannelSO> penaltyCounterEventChannel;

    std::vector<Engine::Ref<PenaltyCounterIndicator>> indicatorList;
};

}  // namespace Kelmor

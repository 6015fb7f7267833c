/*
 * Keeps a row of lamps in step with the penalty count. The game manager's channel leads to
 * Initialize, which fills indicatorList, and the counter channel leads to SetActiveIndicator,
 * which switches the lamps by index. A count that arrives before the list is filled has no lamp to
 * light.
 */
#include "kelmor/penalty/PenaltyCounterPanel.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "orvex/channel/IntEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltyCounterIndicator);
ENGINE_REGISTER(PenaltyCounterPanel);

void PenaltyCounterIndicator::Describe(Engine::Type<PenaltyCounterIndicator>& type) {
    type.Required("indicatorObject", &PenaltyCounterIndicator::indicatorObject);
}

void PenaltyCounterPanel::Describe(Engine::Type<PenaltyCounterPanel>& type) {
    type.Required("indicatorPrefab", &PenaltyCounterPanel::indicatorPrefab)
        .Required("indicatorParent", &PenaltyCounterPanel::indicatorParent)
        .Required("gameManagerInitializeChannel", &PenaltyCounterPanel::gameManagerInitializeChannel)
        .Required("penaltyCounterEventChannel", &PenaltyCounterPanel::penaltyCounterEventChannel);
}

void PenaltyCounterPanel::OnCreated() {
    gameManagerInitializeChannel->RegisterListener({this, &PenaltyCounterPanel::Initialize});
    penaltyCounterEventChannel->RegisterListener({this, &PenaltyCounterPanel::SetActiveIndicator});
}

void PenaltyCounterPanel::OnDestroyed() {
    gameManagerInitializeChannel->RemoveListener({this, &PenaltyCounterPanel::Initialize});
    penaltyCounterEventChannel->RemoveListener({this, &PenaltyCounterPanel::SetActiveIndicator});
}

// Lamps already placed under the parent are used first, and new ones, switched off, make up the
// rest: 2 placed and a maximum of 5 gives 3 new. A second run neither collects nor adds lamps
// again unless the maximum has grown.
void PenaltyCounterPanel::Initialize() {
    if (indicatorList.empty()) {
        const auto placed = indicatorParent->GetComponentsInChildren<PenaltyCounterIndicator>();
        indicatorList.assign(placed.begin(), placed.end());
    }
    while (std::ssize(indicatorList) < GameConfigurationSO::ActiveConfiguration().maxPenaltyCount) {
        indicatorList.emplace_back(&indicatorPrefab.Instantiate(indicatorParent.Get()))->SetActive(false);
    }
}

void PenaltyCounterPanel::SetActiveIndicator(int penaltyCount) const {
    // A count of 2 lights lamps 0 and 1 and puts out the rest; a count beyond the row lights them
    // all.
    for (int i = 0; i < std::ssize(indicatorList); ++i) indicatorList[i]->SetActive(i < penaltyCount);
}

}  // namespace Kelmor

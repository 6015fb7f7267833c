#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/offense/inspection/CheckingType.h"

namespace Orvex {
class BoolEventChannelSO;
class ComponentReferenceSO;
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class OffenseEventChannelSO;
class OffenseHolder;
class OffenseResultWindow;
class OffenseSO;

/// Inspection. In offence mode the player pairs a piece of evidence with an offence of the guide; in document mode, two
/// fields that should agree. This switches the modes, judges each pair, and keeps what was proved of the present car.
class OffenseManager : public Engine::Component {
public:
    static void Describe(Engine::Type<OffenseManager>& type);

    // The modes. Neither can be switched while the other is on.
    static bool IsOffenseActive();
    static bool IsDocumentActive();
    static bool OnCheckingMode() { return IsCheckingModeActive(CheckingType::All); }
    static bool IsCheckingModeActive(CheckingType checkingType);
    void SetActiveOffense(bool isActive);
    void ToggleActiveOffenseMode() { SetActiveOffense(!IsOffenseActive()); }
    void SetActiveDocumentMode(bool isActive);
    void ToggleActiveDocumentMode() { SetActiveDocumentMode(!IsDocumentActive()); }

    // The selection.
    /// Selects the holder, or lets go of it; then judges the first two, if there are two.
    void CheckOffenseHolder(OffenseHolder& holder);
    void UnSelectOffenseHolder(OffenseHolder& holder);
    void ClearHolder();

    // What was proved of the present car.
    void AddOffense(OffenseSO* offenseSO);
    bool HasFoundOffense(const OffenseSO* offenseSO) const;
    float GetTotalFines() const;
    /// For a new car. Also ends the modes.
    void ClearOffense();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Judge(const OffenseHolder& first, const OffenseHolder& second);
    bool IsBothCashUI() const;
    void CompareDocumentHolder(const OffenseHolder& first, const OffenseHolder& second);
    void CompareOffenseHolder(const OffenseHolder& first, const OffenseHolder& second);
    void ShowNoCorrelationHolder();
    void ShowResultOffense(bool isCorrect, OffenseSO* offenseSO, std::string_view detailOffenseType);
    OffenseResultWindow& ResultWindow() const;

    Engine::Ref<Orvex::ComponentReferenceSO> offenseResultWindowReference;
    Engine::Ref<OffenseSO> documentsOffenseSO;  // What two fields that disagree prove.

    // Heard.
    Engine::Ref<Orvex::VoidEventChannelSO> onStartActivityChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> toggleSetActiveOffenseChannel, toggleSetActiveDocumentChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveOffenseModeChannel, setActiveDocumentModeChannel;
    Engine::Ref<OffenseEventChannelSO> addOffenseEventChannel;
    Engine::Ref<OffenseEventChannelSO> onSelectOffenseEventChannel, unSelectOffenseEventChannel;

    // Raised.
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel;  // At a change of either mode.
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveDocumentChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveInteractableChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> onCheckOffenseHolderChannel;
    Engine::Ref<Orvex::FloatEventChannelSO> onSetTotalActiveOffenseChannel;
    Engine::Ref<OffenseEventChannelSO> onAddOffenseEventChannel;

    std::vector<Engine::Ref<OffenseSO>> currentOffences;
    std::vector<Engine::Ref<OffenseHolder>> selectedHolderList;  // In the order they were tapped.
};

}  // namespace Kelmor

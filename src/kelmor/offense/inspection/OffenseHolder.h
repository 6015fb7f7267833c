#pragma once

#include <string>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/document/data/DocumentDataContainer.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/inspection/CheckingType.h"

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class OffenseEventChannelSO;
class OffenseHolderHighlightController;

/// Anything that the player can tap while inspecting: a piece of evidence, a line of a document, or an offence in the
/// guide. It follows the modes, and hands its taps to the `OffenseManager`.
class OffenseHolder : public Engine::Component {
public:
    static void Describe(Engine::Type<OffenseHolder>& type);

    // What it stands for.
    /// None makes it clean evidence.
    void SetOffenseSO(OffenseSO* offense, std::string detailOffense);
    OffenseSO* GetOffenseSO() const { return offenseSO.Get(); }
    const std::string& GetDetailOffenseType() const { return detailOffenseType; }
    /// Clean evidence matches nothing.
    bool IsSameOffense(const OffenseHolder& holder) const { return offenseSO && offenseSO == holder.offenseSO; }
    void SetDocumentData(DocumentDataContainer dataContainer) { documentData = std::move(dataContainer); }
    const DocumentDataContainer& GetDocumentData() const { return documentData; }

    // Following the modes.
    bool IsOffenseChecking() const { return Includes(checkingType, CheckingType::Offense); }
    bool IsDocumentChecking() const { return Includes(checkingType, CheckingType::Documents); }
    void TrySetActiveHolder();
    void OnSetActiveOffense(bool isActive);
    /// Takes it in or out of inspection. Once out, it ignores modes and taps.
    void SetActiveOffenseBehavior(bool isActive);

    // Being selected.
    /// A tap.
    void SelectOffense();
    virtual void HoldHolderState() = 0;
    virtual void UnholdHolderState(bool instant) = 0;
    /// Whether it agreed with the field that it was compared with.
    void InvokeCompareResult(bool isCorrect) const;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    virtual void OnActiveOffense() = 0;
    virtual void OnDeactiveOffense() = 0;
    /// A mode is on in which it takes no part.
    virtual void OnFailedToActivedHolder() {}

    void InvokeUnselected(bool instant) const { (instant ? onHolderUnselectedInstant : onHolderUnselected).Invoke(); }

    Engine::WiredEvent onHolderSelected;

private:
    Engine::Ref<OffenseSO> offenseSO;
    std::string detailOffenseType{DEFAULT_OFFENSE_DETAIL};
    DocumentDataContainer documentData;

    CheckingType checkingType = CheckingType::Offense;
    bool isBehaviourActive = true;
    bool unselectWhenDisable = false;
    Engine::Ref<Engine::Object> offenseIndicator;  // Shown while it can be tapped.
    Engine::Ref<OffenseHolderHighlightController> highlightController;
    bool triggerHighlightOnOffenseMode = false;

    Engine::Ref<OffenseEventChannelSO> onSelectOffenseEventChannel, unSelectOffenseEventChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel;
    Engine::WiredEvent onHolderUnselected, onHolderUnselectedInstant;
    Engine::WiredEvent onCompareResultCorrect, onCompareResultIncorrect;
};

}  // namespace Kelmor

#pragma once

#include "kelmor/offense/inspection/OffenseHolder.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelmor {

class OffenseTableUI;

/// A holder that is a button: a line of a document, a note on the desk, an offence in the guide.
class OffenseHolderUI : public OffenseHolder {
public:
    static void Describe(Engine::Type<OffenseHolderUI>& type);

    void HoldHolderState() override;
    void UnholdHolderState(bool instant) override;

protected:
    void OnCreated() override;
    void OnActiveOffense() override;
    void OnDeactiveOffense() override;
    void OnFailedToActivedHolder() override;

private:
    void RefreshFinesTable() const;

    Engine::Ref<Engine::Button> offenseButton;
    Engine::Ref<OffenseTableUI> offenseTableUI;
    /// It looks locked during the mode that it takes no part in.
    bool controlInteractable = false;
    Engine::WiredEvent onOffenseModeActive, onOffenseModeInactive;
};

}  // namespace Kelmor

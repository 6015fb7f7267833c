#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"

namespace Orvex {
class ComponentReferenceSO;
}  // namespace Orvex

namespace Kelmor {

class CashDragEventChannelSO;
class CashDropArea;
class CashUI;
class DragAreaUIBehaviour;

/// The base of whatever holds notes: the two panels, the till and the wallet.
class CashContainer : public Engine::Component {
public:
    static void Describe(Engine::Type<CashContainer>& type);

    bool IsContainerMatch(const CashContainer* other) const { return other == this; }
    /// Mind that the wallet is of the till's type too.
    template <class T>
    bool IsContainerOfType() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    bool IsOffenseCheckable() const { return isOffenseCheckable; }
    void ToggleEnableDropArea(bool enable) const;

    Engine::Event<CashUI&> onCashPickedUp, onCashReturned, onCashDraggedIn, onCashDraggedOut;

protected:
    void OnCreated() override;

    virtual void OnCashPickedUp(CashUI& cashUI) { onCashPickedUp.Raise(cashUI); }
    virtual void OnCashReturned(CashUI& cashUI) { onCashReturned.Raise(cashUI); }
    /// Reports the move, so call it while the note still names the container that it comes from.
    virtual void OnCashDraggedIn(CashUI& cashUI);
    virtual void OnCashDraggedOut(CashUI& cashUI) { onCashDraggedOut.Raise(cashUI); }

    Engine::Vec2 GetDriverScreenPosition() const;

    Engine::Ref<CashDragEventChannelSO> onCashDraggedInChannel;
    Engine::Ref<CashDropArea> cashDropArea;
    Engine::Ref<DragAreaUIBehaviour> cashDragArea;  // Where its notes are while the player holds them.
    float delayBetweenCashAnimation = 0.1f;         // seconds
    CashUIAnimationParameters returnDragMoveParameter{.moveDuration = 0.2f};

private:
    Engine::Ref<Orvex::ComponentReferenceSO> driverReferenceSO;
    bool isOffenseCheckable = false;
};

}  // namespace Kelmor

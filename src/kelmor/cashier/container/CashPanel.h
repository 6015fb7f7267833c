#pragma once

#include <vector>

#include "kelmor/cashier/container/CashContainer.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class FloatEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CashSO;
class CashUIHolder;
class OffenseData;

/// A tray of loose notes, which stay wherever on it they are dropped.
class CashPanel : public CashContainer {
public:
    static constexpr int RANDOM_POSITION_MAX_ITERATION = 1000;

    static void Describe(Engine::Type<CashPanel>& type);

    /// In the order they arrived.
    const std::vector<Engine::Ref<CashUI>>& GetCashUIList() const { return cashUIList; }
    void SetEmpty();
    /// Each counts until it has reached the driver.
    void RemoveAllCounterfeitCash();
    // These two also hold for the notes that are yet to come.
    void ToggleCashDraggable(bool draggable);
    void ToggleCashInteractable(bool interactable);

    // Totals in Rb, with counterfeits at their face value.
    float GetTotalCashOnPanel() const;
    float GetTotalWithoutDriverMoney() const;
    float GetTotalCounterfeitCashValue() const;
    float GetTotalCashWithOriginContainer(const CashContainer* container) const;

    /// Whether its total is final.
    virtual bool IsAtRest() const = 0;
    // The notes leave, but stay on the list until the panel is next emptied.
    virtual void OnAcceptAnimateCash(Engine::Callback<> onFinishCallback) = 0;
    virtual void OnRejectAnimateCash(Engine::Callback<> onFinishCallback) = 0;

protected:
    void OnCashPickedUp(CashUI& cashUI) override;
    void OnCashDraggedIn(CashUI& cashUI) override;
    void OnCashDraggedOut(CashUI& cashUI) override;
    virtual void OnCashRemoved(CashUI&) {}
    virtual void OnSetEmpty() {}
    /// A centre for the object, in the area's own space.
    virtual Engine::Vec2 GetRandomPositionInRect(const Engine::Rect& area, const Engine::Rect& object) const;
    /// How its notes fly to the driver.
    virtual const CashUIAnimationParameters& GetToDriverParameter() const = 0;

    /// A note that lies under `cashParent` but is not yet on the list.
    CashUI& InstantiateCash(CashSO& cashSO, CashContainer& origin, OffenseData* offenseData) const;
    CashUI& CreateCash(CashSO& cashSO, OffenseData* offenseData);
    void RemoveCashFromList(CashUI& cashUI);
    /// A world position in the spawn rectangle, apart from the other notes if one can be found.
    Engine::Vec2 CalculateCashRandomPosition(const CashUI& cashUI) const;
    Engine::Vec2 GetCashPositionInCashier(const CashUI& cashUI) const;

    // Flights that end with the note hidden.
    void SendToDriver(CashUI& cashUI, Engine::Callback<> onArrival) const;
    void SendToCashier(CashUI& cashUI, Engine::Callback<> onArrival) const;
    void SendToOrigin(CashUI& cashUI, Engine::Callback<> onArrival) const;

    Engine::Ref<Engine::Transform> cashParent;
    Engine::Ref<Engine::Transform> randomSpawnRect;
    Engine::Ref<CashUIHolder> cashierCashHolder;
    std::vector<Engine::Ref<CashUI>> cashUIList;

private:
    void AddCashToList(CashUI& cashUI);
    void OnCashAdded(CashUI& cashUI);
    void RemoveCash(CashUI& cashUI);
    void ReturnDraggedCash(CashUI& cashUI, Engine::Vec2 initialCashPosition);
    void UpdateTotalCash() const;
    template <class Predicate>
    float SumWhere(Predicate counts) const;

    Engine::Ref<Engine::Transform> walletTransform;
    Engine::Ref<Engine::Text> totalCashText;
    Engine::Ref<Orvex::FloatEventChannelSO> onTotalCashModifiedChannel;
    CashUIAnimationParameters defaultMoveParameter;
    float minDistanceBetweenCash = 0;  // Between centres. 0 lets them land anywhere.

    bool isInteractable = true;
    bool isDraggable = true;
};

}  // namespace Kelmor

#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

class CashContainer;
class CashUI;

/// Reports each arrival of a note in a container.
class CashDragEventChannelSO : public Orvex::TypedEventChannelSO<CashUI*> {
public:
    /// Hears the note, where it came from and where it went.
    using MoveListener = Engine::Callback<CashUI&, CashContainer*, CashContainer*>;

    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;
    void RegisterListener(MoveListener listener) { onMoveRaised.Add(std::move(listener)); }
    void RemoveListener(const MoveListener& listener) { onMoveRaised.Remove(listener); }

    /// Those who hear the whole move come first.
    void RaiseEvent(CashUI& cashUI, CashContainer* fromContainer, CashContainer* toContainer) const;

private:
    Engine::Event<CashUI&, CashContainer*, CashContainer*> onMoveRaised;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelmor {

class CashUI;

/// Where a note can be dropped. It goes on an object that the pointer can hit.
class CashDropArea : public Engine::Component {
public:
    static void Describe(Engine::Type<CashDropArea>& type);

    void SetHoveredState(bool isHovered) const;
    void DropCash(CashUI& cashUI) const { onCashDropped.Raise(cashUI); }

    Engine::Event<CashUI&> onCashDropped;

protected:
    void OnCreated() override { SetHoveredState(false); }

private:
    std::vector<Engine::Ref<Engine::Object>> activeOnHoveredObjects;
};

}  // namespace Kelmor

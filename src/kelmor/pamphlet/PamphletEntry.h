#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Orvex {
class IntVariableSO;
}

namespace Kelmor {

/// Shows how many flyers of one kind drivers have taken, today or in all.
class PamphletEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<PamphletEntry>& type);

    void SetEntry() const;
    const Orvex::IntVariableSO* GetDailyTotalVariable() const { return dailyPamphletTotalVariable.Get(); }

private:
    Engine::Ref<Engine::Text> valueText;
    bool isDailyEntry = false;
    Engine::Ref<Orvex::IntVariableSO> dailyPamphletTotalVariable;
    Engine::Ref<Orvex::IntVariableSO> pamphletTotalVariable;
};

}  // namespace Kelmor

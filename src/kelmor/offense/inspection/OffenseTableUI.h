#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelmor {

class CarTypeSO;
class OffenseSO;

/// Shows an offence's fine for each vehicle class.
class OffenseTableUI : public Engine::Component {
public:
    static void Describe(Engine::Type<OffenseTableUI>& type);

    void SetTableText(OffenseSO& offense);

protected:
    void OnEnabled() override;

private:
    Engine::Ref<OffenseSO> offenseSO;
    std::vector<Orvex::Pair<Engine::Ref<CarTypeSO>, Engine::Ref<Engine::Text>>> finePerCarTypeTextList;
};

}  // namespace Kelmor

#pragma once

#include "kelmor/car/PropsCar.h"

namespace Engine {
class Text;
}

namespace Kelmor {

struct VehicleCreditData;

/// A sign on a car of the credits.
class CreditsProps : public PropsCar {
public:
    enum class ShownType { Title, NameList };

    static void Describe(Engine::Type<CreditsProps>& type);

    void SetText(const VehicleCreditData& creditData) const;

private:
    ShownType shownType = ShownType::Title;
    Engine::Ref<Engine::Text> targetText;
};

}  // namespace Kelmor

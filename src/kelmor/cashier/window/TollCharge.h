#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelmor {

class CarTypeSO;
class TweenButton;

/// The register's class keys and its display: which class is charged, and what that comes to with the fines.
class TollCharge : public Engine::Tracked {
public:
    static void Describe(Engine::Type<TollCharge>& type);

    /// `onChosen` runs after every press of a key.
    void Initialize(Engine::Callback<> onChosen);
    /// Pressing the key that is down lets it up again.
    void OnCarTypeSelected(CarTypeSO* carType, TweenButton* button);
    void ClearSelection();
    void SetInteractable(bool isInteractable) const;
    void UpdateChargeText(float fineCharge) const;

    CarTypeSO* GetSelectedCarType() const { return selectedCarType; }
    /// 0 with no class.
    float GetSelectedCarPrice() const;

private:
    void CheckCharges(Engine::Findings& findings) const;

    std::vector<Orvex::Pair<Engine::Ref<TweenButton>, Engine::Ref<CarTypeSO>>> buttonCarTypeList;
    Engine::Ref<Engine::Text> typeChargeText, fineChargeText, totalChargeText;
    Engine::Ref<Engine::Object> noClassPrompt;  // Shown until a class is chosen.

    CarTypeSO* selectedCarType = nullptr;
    Engine::Ref<TweenButton> selectedCarTypeButton;
};

}  // namespace Kelmor

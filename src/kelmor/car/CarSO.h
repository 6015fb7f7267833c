#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "kelmor/dialog_system/balloon/DialogBallonType.h"
#include "kelmor/document/data/CarDocumentData.h"
#include "kelmor/document/data/DocumentDataType.h"
#include "orvex/utility/value/Range.h"

namespace Engine {
class RigDefinition;
class Sprite;
}  // namespace Engine

namespace Kelmor {

class CarPlateTypeSO;
class CarRandomPlateTypeSO;
class CarTypeSO;
class PropsCarSO;
class RigCar;

/// A vehicle model in one colour: how it looks, what it weighs, and what its plate and permit are like.
class CarSO : public Engine::Asset {
public:
    static constexpr int ANY_FIRST_DIGIT = -1;

    static void Describe(Engine::Type<CarSO>& type);

    float GetMaxWeight() const;
    int GetNumberOfPlateDigit() const { return numberOfPlateDigit; }
    Engine::Sprite* GetTrunkSprite() const { return trunkSprite.Get(); }

    // Where the model leaves these to chance, each call draws anew.
    CarPlateTypeSO* GetPlateType() const;
    int GetPlateFirstDigit() const;
    float GetWeight() const;

    /// Sends the pages of its body, its seats and its plate to the graphics device, so that no car of this model
    /// decodes one when it comes. Best done behind a fade.
    void PrepareLook() const;
    /// Takes the body's rig from the template.
    void SetSkeletonDataAsset();

    Engine::Ref<CarTypeSO> carType;
    Engine::Template<RigCar> rigCarPrefab;
    std::string backCarSkin;
    DialogBallonType dialogBallonType = DialogBallonType::LowDriver;
    std::vector<Engine::Ref<PropsCarSO>> propsCarSOList;
    PermitType permitType = PermitType::Personal;
    CarDocumentData documentData;

private:
    void OnLoaded() override;
    void CheckLook(Engine::Findings& findings) const;
    void CheckWeight(Engine::Findings& findings) const;

    Engine::Ref<const Engine::RigDefinition> backSkeletonDataAsset;
    Engine::Ref<Engine::Sprite> trunkSprite;

    bool randomPlateType = false;
    Engine::Ref<CarPlateTypeSO> carPlateType;
    Engine::Ref<CarRandomPlateTypeSO> carPlateTypePool;
    int numberOfPlateDigit = 3;
    bool fixedPlateFirstDigit = false;
    bool randomPlateFirstDigit = false;
    int plateFirstDigit = 0;
    Orvex::IntRange plateFirstDigitRange;

    bool weightFollowCarType = true;
    bool randomWeight = false;
    Orvex::IntRange weightRange{1000, 2000};  // kg
    float weight = 0;
};

}  // namespace Kelmor

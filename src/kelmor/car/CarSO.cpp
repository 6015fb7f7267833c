/*
 * Answers what a car of one model should look like, weigh and carry on its plate, either from
 * fixed values or by drawing. Boolean fields choose the source on each call, and the drawn result
 * is not stored, so a caller that needs it twice must keep it. Loading takes the rig from the body
 * template and limits the plate digits, while the two rules report settings that do not fit
 * together.
 */
#include "kelmor/car/CarSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/rig/RigDefinition.h"
#include "kelmor/car/CarRandomPlateTypeSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/PropsCarSO.h"
#include "kelmor/car/RigCar.h"

namespace Kelmor {

ENGINE_REGISTER(CarSO);

void CarSO::Describe(Engine::Type<CarSO>& type) {
    type.Required("carType", &CarSO::carType)
        .Field("rigCarPrefab", &CarSO::rigCarPrefab)
        .Field("backCarSkin", &CarSO::backCarSkin)
        .Field("dialogBallonType", &CarSO::dialogBallonType)
        .Field("propsCarSOList", &CarSO::propsCarSOList)
        .Field("randomPlateType", &CarSO::randomPlateType)
        .Field("carPlateType", &CarSO::carPlateType)
        .Field("carPlateTypePool", &CarSO::carPlateTypePool)
        .Field("numberOfPlateDigit", &CarSO::numberOfPlateDigit)
        .Field("fixedPlateFirstDigit", &CarSO::fixedPlateFirstDigit)
        .Field("randomPlateFirstDigit", &CarSO::randomPlateFirstDigit)
        .Field("plateFirstDigit", &CarSO::plateFirstDigit)
        .Field("plateFirstDigitRange", &CarSO::plateFirstDigitRange)
        .Field("weightFollowCarType", &CarSO::weightFollowCarType)
        .Field("randomWeight", &CarSO::randomWeight)
        .Field("weightRange", &CarSO::weightRange)
        .Field("weight", &CarSO::weight)
        .Field("permitType", &CarSO::permitType)
        .Field("documentData", &CarSO::documentData)
        .Field("trunkSprite", &CarSO::trunkSprite)
        .Rule(&CarSO::CheckLook)
        .Rule(&CarSO::CheckWeight);
}

float CarSO::GetMaxWeight() const {
    return carType->maxWeight;
}

// The field that `randomPlateType` selects must be set. `CheckLook` reports a model with a body
// template that lacks it.
CarPlateTypeSO* CarSO::GetPlateType() const {
    return (randomPlateType ? carPlateTypePool->GetRandomItem() : carPlateType).Get();
}

int CarSO::GetPlateFirstDigit() const {
    // The negative value tells `CarPlate::GenerateVehicleNumber` to draw the first digit like the
    // others.
    if (!fixedPlateFirstDigit) return ANY_FIRST_DIGIT;
    return randomPlateFirstDigit ? plateFirstDigitRange.GetRandomInt() : plateFirstDigit;
}

float CarSO::GetWeight() const {
    if (weightFollowCarType) return GetMaxWeight();
    // The range holds integers, so a drawn weight is in whole kilograms, while a fixed one may
    // have a fraction.
    return randomWeight ? static_cast<float>(weightRange.GetRandomInt()) : weight;
}

void CarSO::PrepareLook() const {
    if (rigCarPrefab) Engine::Service<Engine::Renderer>().Prepare(rigCarPrefab->GetObject());
}

void CarSO::SetSkeletonDataAsset() {
    backSkeletonDataAsset = rigCarPrefab ? rigCarPrefab->BackSkeletonDataAsset() : nullptr;
}

void CarSO::OnLoaded() {
    SetSkeletonDataAsset();
    // Each bound must be a single digit, since the plate counts the first digit as one character:
    // 12 becomes 9. A negative value becomes 0, as it would otherwise be taken for
    // `ANY_FIRST_DIGIT`.
    for (int* digit : {&plateFirstDigit, &plateFirstDigitRange.lower, &plateFirstDigitRange.upper})
        *digit = std::clamp(*digit, 0, 9);
}

void CarSO::CheckLook(Engine::Findings& findings) const {
    // A model without a body template skips the plate check as well as the skin check.
    if (!rigCarPrefab) return;
    if (backSkeletonDataAsset && !backSkeletonDataAsset->FindSkin(backCarSkin))
        findings.Error("the body has no skin '" + backCarSkin + "'", "backCarSkin");
    if (randomPlateType ? !carPlateTypePool : !carPlateType) findings.Error("'" + Name() + "' has no kind of plate");
}

void CarSO::CheckWeight(Engine::Findings& findings) const {
    // `GetMaxWeight` reads through `carType`, so a model without one has to leave before the
    // comparison.
    if (weightFollowCarType || !carType) return;
    // With a fixed weight of 0, a range up to 2000 and a class limit of 1000, the larger value is
    // 2000 and the warning is given.
    if (std::max(weight, static_cast<float>(weightRange.upper)) <= GetMaxWeight()) return;
    // The range counts even where nothing is drawn from it, so this is no more than a warning.
    findings.Warning(
        fmt::format("{} weight {} is greater than car type max weight {}", Name(), weight, GetMaxWeight()));
}

}  // namespace Kelmor

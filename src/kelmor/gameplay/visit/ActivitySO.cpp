/*
 * Turns an activity asset into the payment data of one visit. An activity may refer to another,
 * and the chain is followed to its end, whose fields serve as the recipe for the car, driver,
 * plate, money, trunk and offences. Conditions and events stay with the activity that was asked,
 * and the dialogue comes from either one, as a switch decides. The car is drawn first because the
 * plate, driver, passenger and money depend on it; offences, trunk, dialogue and documents follow,
 * and the cash is handed out last. The content checks walk the same chain and report switches
 * whose fields are unset.
 */
#include "kelmor/gameplay/visit/ActivitySO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/reflect/Type.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarRandomPoolSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverRandomPoolSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverStatusSO.h"
#include "kelmor/car/PropsCarSO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/contraband/TrunkItemRandomPoolSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/dialog_system/request/DialogSetRandomPoolSO.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

using Engine::Ref;

namespace {

/// A draw from the pool, or `fallback` where there is no pool or nothing in it.
template <class T>
T* DrawOr(const Ref<T>& fallback, const Orvex::RandomPoolSO<Ref<T>>* pool, std::string_view note,
          const ActivitySO& activity) {
    // A missing pool and a draw that yields null are treated alike. The result can still be null,
    // if the fallback is unset.
    if (T* drawn = pool ? pool->GetRandomItem().Get() : nullptr) return drawn;
    Orvex::DebugManager::Log(note, &activity);
    return fallback.Get();
}

// Keeps the sum payable in the smallest cash: a draw of 3 with a lowest value of 5 gives 15.
float DrawMultipleOfLowestCash(const Orvex::IntRange& range) {
    return static_cast<float>(range.GetRandomInt()) * GameConfigurationSO::GetLowestCash().value;
}

/// Reaches the next ten only from an amount that ends in 5: 12 becomes 14.
float AddRemainderOfTen(float money) {
    return money + std::fmod(money, 10.0f);
}

// With a lowest cash value of 5, 23 becomes 20. Negative sums are caught first because `fmod`
// keeps the sign of its first argument, so -7 would otherwise come out as -5.
float RoundDownToSmallestCashFraction(float money) {
    return money < 0 ? 0 : money - std::fmod(money, GameConfigurationSO::GetLowestCash().value);
}

}  // namespace

ENGINE_REGISTER(ActivitySO);

void ActivitySO::Describe(Engine::Type<ActivitySO>& type) {
    using Self = ActivitySO;
    type.Field("isStoryRelated", &Self::isStoryRelated)
        .Field("conditions", &Self::conditions)
        .Field("conditionOperation", &Self::conditionOperation)
        .Field("useOtherAsReference", &Self::useOtherAsReference)
        .Field("otherActivity", &Self::otherActivity)
        .Field("activityEventList", &Self::activityEventList)
        .Field("dialogFollowReference", &Self::dialogFollowReference)
        .Field("useDialogSetRandomPool", &Self::useDialogSetRandomPool)
        .Field("dialogSetRandomPool", &Self::dialogSetRandomPool)
        .Field("dialogSet", &Self::dialogSet)
        .Rule(&Self::CheckContent);

    type.Field("customDriverStatus", &Self::customDriverStatus)
        .Field("driverStatusSO", &Self::driverStatusSO)
        .Field("randomDriver", &Self::randomDriver)
        .Field("driverFollowCar", &Self::driverFollowCar)
        .Field("driverPool", &Self::driverPool)
        .Field("driver", &Self::driver)
        .Field("randomCar", &Self::randomCar)
        .Field("carPool", &Self::carPool)
        .Field("carToSpawn", &Self::carToSpawn)
        .Field("randomCarPlate", &Self::randomCarPlate)
        .Field("citySO", &Self::citySO)
        .Field("randomCarPlateNumber", &Self::randomCarPlateNumber)
        .Field("carPlateNumber", &Self::carPlateNumber);

    type.Field("overwritePlateType", &Self::overwritePlateType)
        .Field("carPlateType", &Self::carPlateType)
        .Field("extraPropsList", &Self::extraPropsList)
        .Field("withPassenger", &Self::withPassenger)
        .Field("randomPassenger", &Self::randomPassenger)
        .Field("passengerFollowCar", &Self::passengerFollowCar)
        .Field("passengerPool", &Self::passengerPool)
        .Field("passengerSO", &Self::passengerSO)
        .Field("randomTrunkItem", &Self::randomTrunkItem)
        .Field("trunkItem", &Self::trunkItem)
        .Field("trunkItemPool", &Self::trunkItemPool)
        .Field("randomTrunkItemAmount", &Self::randomTrunkItemAmount)
        .Field("trunkItemAmount", &Self::trunkItemAmount)
        .Field("trunkItemAmountRange", &Self::trunkItemAmountRange);

    type.Field("noChange", &Self::noChange)
        .Field("randomDriverMoney", &Self::randomDriverMoney)
        .Field("randomMultiplierRange", &Self::randomMultiplierRange)
        .Field("roundUpToNearestTen", &Self::roundUpToNearestTen)
        .Field("driverMoney", &Self::driverMoney)
        .Field("randomExtraMoney", &Self::randomExtraMoney)
        .Field("randomExtraMoneyRange", &Self::randomExtraMoneyRange)
        .Field("roundUpExtraToNearestTen", &Self::roundUpExtraToNearestTen)
        .Field("extraMoney", &Self::extraMoney)
        .Field("customizeCashDistribution", &Self::customizeCashDistribution)
        .Field("cashDistribution", &Self::cashDistribution);

    type.Field("useOffenseSetupSO", &Self::useOffenseSetupSO)
        .Field("isRandomOffenseSetup", &Self::isRandomOffenseSetup)
        .Field("offenseSetupSO", &Self::offenseSetupSO)
        .Field("offenseSetupRandomPoolSO", &Self::offenseSetupRandomPoolSO)
        .Field("isRandomizeOffense", &Self::isRandomizeOffense)
        .Field("minOffenseCount", &Self::minOffenseCount)
        .Field("maxOffenseCount", &Self::maxOffenseCount)
        .Field("offensePoolList", &Self::offensePoolList)
        .Field("documentOffenseSettings", &Self::documentOffenseSettings);
}

// Tests this activity's own conditions, even when its recipe comes from another, so several
// activities can share a recipe and differ in when they may play.
bool ActivitySO::CanPlayActivity() const {
    return Orvex::VariableChecker::IsConditionMatch(conditions, conditionOperation);
}

// Returns this activity itself when it refers to no other. A chain without an end throws, so
// callers get a usable reference or an exception.
const ActivitySO& ActivitySO::GetActivitySO() const {
    const ActivitySO* end = FindEndOfChain();
    if (!end) throw std::logic_error(fmt::format("the reference chain of '{}' has no end", Name()));
    return *end;
}

// Returns null both for a missing link and for a loop. A to B to C yields C if C refers to no
// other; in A to B to A, the second insertion of A fails and ends the walk.
const ActivitySO* ActivitySO::FindEndOfChain() const {
    std::set<const ActivitySO*> passed;
    const ActivitySO* link = this;
    while (link && link->useOtherAsReference) {
        link = passed.insert(link).second ? link->otherActivity.Get() : nullptr;
    }
    return link;
}

// Runs the matching events in list order, from this activity's own list and not from the end of
// the chain.
void ActivitySO::RunActivityEvents(ActivityEventTrigger trigger) const {
    for (const auto& event : activityEventList) {
        if (event->IsTriggerOfValue(trigger)) event->RunEvent();
    }
}

std::shared_ptr<PaymentData> ActivitySO::CreatePaymentData(const PlayerDataManager& playerDataManager) const {
    const ActivitySO& recipe = GetActivitySO();
    // Fetched once and kept, because a random setup is drawn anew on each call: a second call
    // could pair the offences of one setup with the document settings of another.
    const OffenseSetup offenseSetup = recipe.GetOffenseSetup();
    std::shared_ptr<PaymentData> visit = recipe.DrawVisitor();

    // The documents record the plate and the weight, so they come after the offences and the trunk that change those.
    visit->SetOffenseList(playerDataManager, offenseSetup.GetOffenseList(playerDataManager.UnlockedGuides()));
    visit->SetTrunk(recipe);
    // Passes this activity and not the recipe, since GetDialogSet decides for itself whether to
    // follow the reference.
    visit->SetDialogData(*this);
    visit->CompileDocument(playerDataManager, offenseSetup.documentOffenseSettings);

    // Needs the finished offence list, as the check depends on whether there is any offence. It
    // also precedes the handing out of cash, so that the corrected sum is in place by then.
    visit->initialDriverMoney = GameConfigurationSO::ValidateInitialDriverMoney(
        visit->initialDriverMoney, visit->GetCarType(), /*haveOffense=*/!visit->offenseList.empty());
    visit->DistributeInitialCashList();
    return visit;
}

// Called on the recipe, so every field read here belongs to the end of the chain.
std::shared_ptr<PaymentData> ActivitySO::DrawVisitor() const {
    auto visit = std::make_shared<PaymentData>();
    // A custom driver status supplies the car, driver, city and plate number together, so that
    // they match. The plate type, passenger and money still come from this activity.
    visit->carSO = customDriverStatus ? driverStatusSO->carSO : GetCarSO();
    // The steps below read the car's plate format, type and pools, so a car must be set by now.
    CarSO& car = *visit->carSO;

    std::tie(visit->city, visit->carPlateNumber) = GetCityAndPlateNumber(car);
    visit->carPlateType = overwritePlateType ? carPlateType : car.GetPlateType();
    visit->extraProps = extraPropsList;
    visit->driverSO = customDriverStatus ? driverStatusSO->driverSO : GetDriverSO(car);
    visit->passengerSO = GetPassengerSO(car);

    visit->initialDriverMoney = GetDriverMoney(car);
    visit->extraMoney = GetExtraMoney();
    visit->cashDistribution = GetCashDistributionCopy();
    return visit;
}

// May draw anew on each call, so a caller that needs one consistent set should keep the result.
// The reference points into an asset and is no copy.
const DialogSet& ActivitySO::GetDialogSet() const {
    const ActivitySO& speaker = dialogFollowReference ? GetActivitySO() : *this;
    const bool isDrawn = speaker.useDialogSetRandomPool && speaker.dialogSetRandomPool;
    const DialogSet* drawn = isDrawn ? speaker.dialogSetRandomPool->GetRandomItem() : nullptr;
    // Falls back to the speaker's own set when the pool is switched off, is missing or draws
    // nothing.
    return drawn ? *drawn : speaker.dialogSet;
}

OffenseSetup ActivitySO::GetOffenseSetup() const {
    if (!useOffenseSetupSO) {
        return {isRandomizeOffense, minOffenseCount, maxOffenseCount, offensePoolList, documentOffenseSettings};
    }
    // Neither source is tested for null here; CheckRecipe reports whichever one the switches call
    // for and lack.
    return (isRandomOffenseSetup ? offenseSetupRandomPoolSO->GetRandomItem() : offenseSetupSO)->offenseSetup;
}

// Null is possible with a fixed item, which CheckRecipe doesn't demand. The pool is dereferenced
// as soon as the switch is on.
TrunkItemSO* ActivitySO::GetTrunkItemSO() const {
    return (randomTrunkItem ? trunkItemPool->GetRandomItem() : trunkItem).Get();
}

int ActivitySO::GetTrunkItemAmount() const {
    return randomTrunkItemAmount ? trunkItemAmountRange.GetRandomInt() : trunkItemAmount;
}

CarSO* ActivitySO::GetCarSO() const {
    if (!randomCar) return carToSpawn.Get();
    // `carToSpawn` doubles as the default, so it can matter even when the car is random.
    return DrawOr(carToSpawn, carPool.Get(), "Car Pool is null, using default car to spawn", *this);
}

std::pair<CitySO*, std::string> ActivitySO::GetCityAndPlateNumber(const CarSO& car) const {
    const int firstDigit = car.GetPlateFirstDigit();
    const int digits = car.GetNumberOfPlateDigit();
    if (customDriverStatus) {
        const Ref<CitySO> city = driverStatusSO->GetCitySO();
        return {city.Get(), driverStatusSO->GetCarPlateNumber(*city, digits, firstDigit)};
    }
    // City and number are chosen separately: a random city can go with a fixed number, which then
    // gets the prefix of the drawn city. The car's digit count and first digit shape only a
    // generated number.
    CitySO& city = randomCarPlate ? GameConfigurationSO::GetRandomCity() : *citySO;
    return {&city, randomCarPlateNumber ? CarPlate::GenerateVehicleNumber(city.platePrefix, digits, firstDigit)
                                        : CarPlate::CreatePlateNumber(city.platePrefix, carPlateNumber)};
}

// Looks first to the pool tied to the car, if the driver follows it, then to the activity's own
// pool, then to the fixed driver. If the car's pool exists but draws nothing, the fixed driver is
// used at once and the activity's pool isn't tried.
DriverSO* ActivitySO::GetDriverSO(CarSO& car) const {
    if (!randomDriver) return driver.Get();
    const DriverRandomPoolSO* carsPool =
        driverFollowCar ? DriverConfigurationSO::Instance().GetDriverPool(&car) : nullptr;
    return DrawOr(driver, carsPool ? carsPool : driverPool.Get(), "Driver Pool is null, using default driver", *this);
}

DriverSO* ActivitySO::GetPassengerSO(CarSO& car) const {
    // Null is the normal result for a car without a passenger, so users of the visit must allow
    // for it.
    if (!withPassenger) return nullptr;
    if (!randomPassenger) return passengerSO.Get();
    const DriverRandomPoolSO* carsPool =
        passengerFollowCar ? DriverConfigurationSO::Instance().GetPassengerPool(&car) : nullptr;
    return DrawOr(passengerSO, carsPool ? carsPool : passengerPool.Get(),
                  "Passenger Pool is null, using default passenger", *this);
}

float ActivitySO::GetDriverMoney(const CarSO& car) const {
    float money = driverMoney;
    if (randomDriverMoney) {
        // A price of 10, a lowest cash value of 5 and a draw of 1 make 15, which the rounding
        // switch lifts to 20. The fixed `driverMoney` plays no part then.
        money = car.carType->price + DrawMultipleOfLowestCash(randomMultiplierRange);
        if (roundUpToNearestTen) money = AddRemainderOfTen(money);
    }
    // A negative multiplier or a negative fixed sum ends at zero here.
    return std::max(0.0f, money);
}

float ActivitySO::GetExtraMoney() const {
    float money = extraMoney;
    if (randomExtraMoney) {
        money = DrawMultipleOfLowestCash(randomExtraMoneyRange);
        if (roundUpExtraToNearestTen) money = AddRemainderOfTen(money);
    }
    // The unlimited amount is a marker that is compared by exact value, so it must skip the
    // rounding, which could change it into an ordinary sum.
    return money == PaymentData::UNLIMITED_MONEY ? money : RoundDownToSmallestCashFraction(money);
}

std::shared_ptr<CashDistribution> ActivitySO::GetCashDistributionCopy() const {
    const bool isOwn = customizeCashDistribution && cashDistribution;
    const auto& original =
        isOwn ? cashDistribution : GameConfigurationSO::ActiveConfiguration().defaultCashDistribution;
    // Each visit gets its own clone, so that changes made during the visit don't reach the
    // activity's distribution or the shared default.
    return std::make_shared<CashDistribution>(original->Clone());
}

void ActivitySO::CheckContent(Engine::Findings& findings) const {
    const ActivitySO* end = FindEndOfChain();
    if (!end) return findings.Error("its chain of references is broken or leads back to itself", "otherActivity");
    // Only the end of a chain serves as a recipe. An activity that refers to another may leave its
    // own recipe fields unset without a report.
    if (end == this) CheckRecipe(findings);

    // Picks the speaker by the same rule as GetDialogSet, so the check concerns the dialogue that
    // will really be used.
    const ActivitySO& speaker = dialogFollowReference ? *end : *this;
    // A random pool counts as checking corruption, because the set is not known until it is drawn.
    const bool checksCorruption = speaker.useDialogSetRandomPool || speaker.dialogSet.checkCorruption;
    // `extraMoney` matters only when the random switch is off, as in GetExtraMoney. The case is
    // logged and not reported as an error, since it may be intended.
    if (!checksCorruption && !end->randomExtraMoney && end->extraMoney == PaymentData::UNLIMITED_MONEY) {
        Orvex::DebugManager::Log(
            "Activity " + Name() + " didn't check corruption but have unlimited money. Make sure this intentional",
            this);
    }
}

void ActivitySO::CheckRecipe(Engine::Findings& findings) const {
    // Reports a field only when its switches bring it into use and it is unset, so unused fields
    // may stay empty.
    const auto require = [&findings](bool isUsed, const auto& value, std::string_view field) {
        if (isUsed && !value) findings.Error(fmt::format("its switches call for '{}'", field));
    };
    require(customDriverStatus, driverStatusSO, "driverStatusSO");
    // A custom driver status replaces the car, driver and city, so their fields are required only
    // without it.
    if (!customDriverStatus) {
        // With a random car, either the pool or the fixed car is enough, since DrawOr falls back
        // to the latter. If both are missing, the error names `carPool`; without the random switch
        // it names `carToSpawn`.
        require(!(randomCar && carPool), carToSpawn, randomCar ? "carPool" : "carToSpawn");
        require(!(randomDriver && (driverFollowCar || driverPool)), driver, randomDriver ? "driverPool" : "driver");
        require(!randomCarPlate, citySO, "citySO");
    }
    require(overwritePlateType, carPlateType, "carPlateType");
    require(randomTrunkItem, trunkItemPool, "trunkItemPool");
    require(customizeCashDistribution, cashDistribution, "cashDistribution");
    // The two setup sources exclude each other, so at most one of these two checks applies to an
    // activity.
    require(useOffenseSetupSO && !isRandomOffenseSetup, offenseSetupSO, "offenseSetupSO");
    require(useOffenseSetupSO && isRandomOffenseSetup, offenseSetupRandomPoolSO, "offenseSetupRandomPoolSO");
}

}  // namespace Kelmor

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/dialog_system/request/DialogSet.h"
#include "kelmor/gameplay/visit/ActivityEventSO.h"
#include "kelmor/offense/OffenseSetup.h"
#include "orvex/utility/value/Range.h"

namespace Kelmor {

class CarPlateTypeSO;
class CarRandomPoolSO;
class CarSO;
class CashDistribution;
class CitySO;
class DialogSetRandomPoolSO;
class DriverRandomPoolSO;
class DriverSO;
class DriverStatusSO;
class OffenseSetupRandomPoolSO;
class OffenseSetupSO;
class PaymentData;
class PlayerDataManager;
class PropsCarSO;
class TrunkItemRandomPoolSO;
class TrunkItemSO;

/// The recipe of one car's visit. One that refers to another brings only its conditions, its story flag and, if it
/// likes, its lines; the rest comes from the end of the chain.
class ActivitySO : public Engine::Asset {
public:
    static void Describe(Engine::Type<ActivitySO>& type);

    bool CanPlayActivity() const;
    /// The end of the reference chain. Throws when the chain is broken or has no end.
    const ActivitySO& GetActivitySO() const;
    std::shared_ptr<PaymentData> CreatePaymentData(const PlayerDataManager& playerDataManager) const;
    void RunActivityEvents(ActivityEventTrigger trigger) const;

    // Pieces of a visit. Each call draws anew.
    const DialogSet& GetDialogSet() const;
    OffenseSetup GetOffenseSetup() const;
    TrunkItemSO* GetTrunkItemSO() const;
    int GetTrunkItemAmount() const;

    /// It still comes after the day's time is up.
    bool isStoryRelated = false;
    /// The driver takes no change: what he pays above the toll is a gift.
    bool noChange = false;

private:
    CarSO* GetCarSO() const;
    std::pair<CitySO*, std::string> GetCityAndPlateNumber(const CarSO& car) const;
    DriverSO* GetDriverSO(CarSO& car) const;
    DriverSO* GetPassengerSO(CarSO& car) const;
    float GetDriverMoney(const CarSO& car) const;
    float GetExtraMoney() const;
    std::shared_ptr<CashDistribution> GetCashDistributionCopy() const;
    /// The part of the record that is drawn before any offence is planted.
    std::shared_ptr<PaymentData> DrawVisitor() const;

    const ActivitySO* FindEndOfChain() const;
    void CheckContent(Engine::Findings& findings) const;
    void CheckRecipe(Engine::Findings& findings) const;

    std::vector<Orvex::VariableChecker> conditions;
    Orvex::Utils::BoolOperation conditionOperation = Orvex::Utils::BoolOperation::OR;
    bool useOtherAsReference = false;
    Engine::Ref<ActivitySO> otherActivity;
    std::vector<Engine::Ref<ActivityEventSO>> activityEventList;

    // Lines.
    bool dialogFollowReference = true;
    bool useDialogSetRandomPool = false;
    Engine::Ref<DialogSetRandomPoolSO> dialogSetRandomPool;
    DialogSet dialogSet;

    // A regular, with his own car and plate.
    bool customDriverStatus = false;
    Engine::Ref<DriverStatusSO> driverStatusSO;

    // Anyone else.
    bool randomDriver = false;
    bool driverFollowCar = false;
    Engine::Ref<DriverRandomPoolSO> driverPool;
    Engine::Ref<DriverSO> driver;
    bool randomCar = false;
    Engine::Ref<CarRandomPoolSO> carPool;
    Engine::Ref<CarSO> carToSpawn;
    bool randomCarPlate = true;  // Its city.
    Engine::Ref<CitySO> citySO;
    bool randomCarPlateNumber = true;
    std::string carPlateNumber;

    // On and in the car.
    bool overwritePlateType = false;
    Engine::Ref<CarPlateTypeSO> carPlateType;
    std::vector<Engine::Ref<PropsCarSO>> extraPropsList;
    bool withPassenger = false;
    bool randomPassenger = false;
    bool passengerFollowCar = true;
    Engine::Ref<DriverRandomPoolSO> passengerPool;
    Engine::Ref<DriverSO> passengerSO;
    bool randomTrunkItem = false;
    Engine::Ref<TrunkItemSO> trunkItem;
    Engine::Ref<TrunkItemRandomPoolSO> trunkItemPool;
    bool randomTrunkItemAmount = false;
    int trunkItemAmount = 1;
    Orvex::IntRange trunkItemAmountRange{1, 5};

    // Money. The ranges count in the lowest note or coin.
    bool randomDriverMoney = true;
    Orvex::IntRange randomMultiplierRange{0, 4};  // Above the toll.
    bool roundUpToNearestTen = false;
    float driverMoney = 0;
    bool randomExtraMoney = false;
    Orvex::IntRange randomExtraMoneyRange{0, 4};
    bool roundUpExtraToNearestTen = false;
    float extraMoney = -1;  // -1 is unlimited.
    bool customizeCashDistribution = false;
    std::shared_ptr<CashDistribution> cashDistribution;

    // Offences: a shared setup, or the activity's own.
    bool useOffenseSetupSO = false;
    bool isRandomOffenseSetup = false;
    Engine::Ref<OffenseSetupSO> offenseSetupSO;
    Engine::Ref<OffenseSetupRandomPoolSO> offenseSetupRandomPoolSO;
    bool isRandomizeOffense = false;
    int minOffenseCount = 0;
    int maxOffenseCount = 1;
    std::vector<OffensePool> offensePoolList;
    DocumentOffenseSettings documentOffenseSettings;
};

}  // namespace Kelmor

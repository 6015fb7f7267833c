/*
 * Gives access to the shared driver settings: random pools for drivers and passengers, and the
 * cash desk lines for a message type. The two kinds of pool share one path, in which a configured
 * table name leads to a lookup table and the car then selects the pool. Only the table name
 * differs between them.
 */
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverLookupSO.h"
#include "kelmor/car/DriverRandomPoolSO.h"
#include "orvex/utility/lookup/GlobalLookupTableSO.h"

namespace Kelmor {
namespace {

// A missing table gives null instead of a crash, so callers must expect no pool. The car is passed
// on unchecked.
DriverRandomPoolSO* PoolFor(CarSO* car, const DriverLookupSO* table) {
    return table ? table->GetRandomPool(car).Get() : nullptr;
}

}  // namespace

ENGINE_REGISTER(DriverConfigurationSO);

void DriverConfigurationSO::Describe(Engine::Type<DriverConfigurationSO>& type) {
    using Self = DriverConfigurationSO;
    type.Field("driverLookupTableName", &Self::driverLookupTableName)
        .Field("passengerLookupTableName", &Self::passengerLookupTableName)
        .Field("waitDriveLeanOutTime", &Self::waitDriveLeanOutTime)
        .Field("waitDriveLeanInTime", &Self::waitDriveLeanInTime)
        .Field("dialogBalloonFeedbackSetList", &Self::dialogBalloonFeedbackSetList)
        .Field("driverBridgeDialogFeedback", &Self::driverBridgeDialogFeedback)
        .Field("maraBridgeDialogFeedback", &Self::maraBridgeDialogFeedback)
        .Field("noticeCorruptionDialog", &Self::noticeCorruptionDialog)
        .Field("noticeConfiscateDialog", &Self::noticeConfiscateDialog)
        .Field("acceptPamphletRespondDialog", &Self::acceptPamphletRespondDialog)
        .Field("rejectPamphletRespondDialog", &Self::rejectPamphletRespondDialog)
        .Field("dialogExpression", &Self::dialogExpression);
}

DriverConfigurationSO& DriverConfigurationSO::Instance() {
    return Engine::Assets().Global<DriverConfigurationSO>();
}

DriverLookupSO* DriverConfigurationSO::GetDriverLookupSO() const {
    // The table is looked up by name on every call and not kept here, so a changed name takes
    // effect at the next call.
    return Orvex::GlobalLookupTableSO::GetLookupTableSO<DriverLookupSO>(driverLookupTableName);
}

DriverLookupSO* DriverConfigurationSO::GetPassengerLookupSO() const {
    return Orvex::GlobalLookupTableSO::GetLookupTableSO<DriverLookupSO>(passengerLookupTableName);
}

DriverRandomPoolSO* DriverConfigurationSO::GetDriverPool(CarSO* car) const {
    return PoolFor(car, GetDriverLookupSO());
}

DriverRandomPoolSO* DriverConfigurationSO::GetPassengerPool(CarSO* car) const {
    return PoolFor(car, GetPassengerLookupSO());
}

const DialogBalloonFeedbackSet* DriverConfigurationSO::GetDialogBalloonFeedbackSet(std::string_view messageType) const {
    // The first match wins: if two sets carry the same message type, the later one is never
    // returned. The result points into the list itself, so it must not be kept across a change to
    // that list.
    for (const DialogBalloonFeedbackSet& set : dialogBalloonFeedbackSetList) {
        if (set.IsMatchMessageType(messageType)) return &set;
    }
    // No match is an ordinary result that callers must test for. A set that is found may still
    // hold no lines, which IsValidFeedback tells.
    return nullptr;
}

}  // namespace Kelmor

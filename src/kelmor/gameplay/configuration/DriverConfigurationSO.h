#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/dialog_system/request/DialogData.h"
#include "kelmor/gameplay/configuration/DialogBalloonFeedback.h"

namespace Kelmor {

class CarSO;
class DriverLookupSO;
class DriverRandomPoolSO;

/// What holds for every driver: who goes with which car, how long he takes to lean out, and what he says where his
/// visit has no lines of its own.
class DriverConfigurationSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<DriverConfigurationSO>& type);
    static DriverConfigurationSO& Instance();

    // Each gives none when its table is not registered.
    DriverLookupSO* GetDriverLookupSO() const;
    DriverLookupSO* GetPassengerLookupSO() const;
    DriverRandomPoolSO* GetDriverPool(CarSO* car) const;
    DriverRandomPoolSO* GetPassengerPool(CarSO* car) const;

    /// The first set for the `MessageType` of that name, or none.
    const DialogBalloonFeedbackSet* GetDialogBalloonFeedbackSet(std::string_view messageType) const;

    float waitDriveLeanOutTime = 1;    // Seconds, until the car counts as arrived.
    float waitDriveLeanInTime = 1.5f;  // Seconds, until it drives off.

    /// These two lead back into an interrupted conversation.
    DialogBalloonFeedback driverBridgeDialogFeedback;
    DialogBalloonFeedback maraBridgeDialogFeedback;
    DialogData noticeCorruptionDialog;
    DialogData noticeConfiscateDialog;
    DialogData acceptPamphletRespondDialog;
    DialogData rejectPamphletRespondDialog;
    /// The expressions that a feedback line may name.
    std::vector<std::string> dialogExpression;

private:
    std::string driverLookupTableName = "Driver";
    std::string passengerLookupTableName = "Passenger";
    std::vector<DialogBalloonFeedbackSet> dialogBalloonFeedbackSetList;
};

}  // namespace Kelmor

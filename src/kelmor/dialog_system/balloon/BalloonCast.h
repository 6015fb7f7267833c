#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "kelmor/dialog_system/balloon/DialogBallonType.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {
class RigDisplay;
}

namespace Kelmor {

class DialogBalloonEntry;
class DialogConfigurationSO;
class RigCar;

/// The balloons for one height of seat. In the `Mara` row the driver's is hers.
struct DialogBallonSettings {
    static void Describe(Engine::Type<DialogBallonSettings>& type);

    DialogBalloonEntry* GetDialogBalloonEntry(bool isDriver) const;
    bool IsSameSettings(DialogBallonType type) const { return dialogBallonType == type; }

    DialogBallonType dialogBallonType = DialogBallonType::Mara;
    Engine::Ref<DialogBalloonEntry> driverBalloonEntry;
    Engine::Ref<DialogBalloonEntry> passengerBalloonEntry;
};

/// Where an actor speaks, and the figure that takes on its expressions.
struct DialogActorBalloon {
    Engine::Ref<DialogBalloonEntry> dialogBalloonEntry;
    Engine::Ref<Orvex::RigDisplay> rigDisplay;
};

/// Who is who at the booth for one conversation: Mara, and whoever sits in the car. Names match in any letter case.
class BalloonCast {
public:
    BalloonCast() = default;
    /// `actors` are those of the conversation, by id. The figure and the car may be missing.
    BalloonCast(const DialogConfigurationSO& configuration, std::span<const DialogBallonSettings> rows,
                Orvex::RigDisplay* mara, const RigCar* car, const std::map<int, std::string>& actors);

    /// A stranger speaks from the driver's seat. None where there is no such balloon.
    DialogBalloonEntry* GetDialogBalloonEntry(const std::string& actor) const;
    /// The generic driver and passenger go by the names of the real ones.
    std::string ShownName(const std::string& actor) const;
    bool IsMara(const std::string& actor) const;
    void SetExpression(const std::string& actor, const std::string& expression) const;

private:
    void Seat(const DialogConfigurationSO& configuration, const DialogBallonSettings& row, const RigCar& car,
              const std::map<int, std::string>& actors);

    std::string maraActorKey;
    std::map<std::string, DialogActorBalloon> activeActorDictionary;  // Both by lower-case name.
    std::map<std::string, std::string> actorAliasNameDictionary;
    Engine::Ref<DialogBalloonEntry> driverBalloon;
};

}  // namespace Kelmor

/*
 * Settles at construction who speaks from which balloon, and answers later questions by lookup.
 * One table leads from a lower-case name to a balloon and figure, the other to the name to show.
 * Mara goes in first, then Seat adds the car's driver and passenger with the balloons of the row
 * for that car's type. The tables do not follow later changes of car, so another conversation
 * needs a new cast.
 */
#include "kelmor/dialog_system/balloon/BalloonCast.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverVehicle.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/balloon/DialogBalloonEntry.h"
#include "orvex/rig/RigAnimatorDisplay.h"

namespace Kelmor {
namespace {

std::string KeyOf(std::string_view actor) {
    return Engine::Utf8::ToLower(actor);
}

DialogBallonSettings RowOf(std::span<const DialogBallonSettings> rows, DialogBallonType type) {
    // The first row of the type wins. Without one, the empty row gives null balloons, which
    // callers get back as none.
    const auto row = std::ranges::find_if(rows, [type](const auto& settings) { return settings.IsSameSettings(type); });
    return row == rows.end() ? DialogBallonSettings() : *row;
}

}  // namespace

void DialogBallonSettings::Describe(Engine::Type<DialogBallonSettings>& type) {
    type.Field("dialogBallonType", &DialogBallonSettings::dialogBallonType)
        .Field("driverBalloonEntry", &DialogBallonSettings::driverBalloonEntry)
        .Field("passengerBalloonEntry", &DialogBallonSettings::passengerBalloonEntry);
}

DialogBalloonEntry* DialogBallonSettings::GetDialogBalloonEntry(bool isDriver) const {
    return (isDriver ? driverBalloonEntry : passengerBalloonEntry).Get();
}

BalloonCast::BalloonCast(const DialogConfigurationSO& configuration, std::span<const DialogBallonSettings> rows,
                         Orvex::RigDisplay* mara, const RigCar* car, const std::map<int, std::string>& actors)
    : maraActorKey(KeyOf(configuration.maraCharacterSO->GetCharacterName())) {
    for (const auto& character : {configuration.maraCharacterSO, configuration.driverGenericCharacterSO,
                                  configuration.passengerGenericCharacterSO}) {
        // Each name first stands for itself, so that any letter case is shown in the asset's
        // spelling. Seat may then replace the driver's and passenger's.
        actorAliasNameDictionary[KeyOf(character->GetCharacterName())] = character->GetCharacterName();
    }
    activeActorDictionary[maraActorKey] = {RowOf(rows, DialogBallonType::Mara).driverBalloonEntry, mara};
    // Without a car or its data, only Mara has a place and `driverBalloon` stays unset, so a
    // stranger gets no balloon.
    if (car && car->GetCarSO()) Seat(configuration, RowOf(rows, car->GetCarSO()->dialogBallonType), *car, actors);
}

void BalloonCast::Seat(const DialogConfigurationSO& configuration, const DialogBallonSettings& row, const RigCar& car,
                       const std::map<int, std::string>& actors) {
    const auto seat = [&](const DialogCharacterSO& generic, const DriverSO* person, const DialogActorBalloon& place) {
        const std::string genericKey = KeyOf(generic.GetCharacterName());
        // The generic name gets the seat even when nobody particular sits there.
        activeActorDictionary[genericKey] = place;
        if (!person) return;
        // A person with an empty id is shown under the generic name.
        if (std::string id = person->GetCharacterId(); !id.empty()) actorAliasNameDictionary[genericKey] = id;
        for (const auto& [id, name] : actors) {
            // The conversation may also call the person by a name of their own, which then leads
            // to the same seat. Names already placed are kept: Mara stays at her own balloon, and
            // an actor who matches both people stays with the driver, who is seated first.
            if (person->IsSameActor(KeyOf(name))) activeActorDictionary.try_emplace(KeyOf(name), place);
        }
    };
    const DriverVehicle& vehicle = car.GetDriverVehicle();
    driverBalloon = row.driverBalloonEntry;
    seat(*configuration.driverGenericCharacterSO, car.GetDriverSO(), {driverBalloon, vehicle.DriverDisplay()});
    seat(*configuration.passengerGenericCharacterSO, car.GetPassengerSO(),
         {row.passengerBalloonEntry, vehicle.PassengerDisplay()});
}

DialogBalloonEntry* BalloonCast::GetDialogBalloonEntry(const std::string& actor) const {
    // An empty name has to be caught here, or it would pass for a stranger and get the driver's
    // balloon.
    if (actor.empty()) return nullptr;
    const auto row = activeActorDictionary.find(KeyOf(actor));
    // Only an unknown name falls back to the driver. A known actor whose balloon is unset gets
    // none.
    return (row == activeActorDictionary.end() ? driverBalloon : row->second.dialogBalloonEntry).Get();
}

std::string BalloonCast::ShownName(const std::string& actor) const {
    const auto alias = actorAliasNameDictionary.find(KeyOf(actor));
    return alias == actorAliasNameDictionary.end() ? actor : alias->second;
}

bool BalloonCast::IsMara(const std::string& actor) const {
    return KeyOf(actor) == maraActorKey;
}

void BalloonCast::SetExpression(const std::string& actor, const std::string& expression) const {
    const auto row = activeActorDictionary.find(KeyOf(actor));
    // There is no fallback here: a stranger speaks from the driver's balloon but leaves the
    // driver's face alone.
    if (row != activeActorDictionary.end() && row->second.rigDisplay) row->second.rigDisplay->SetExpression(expression);
}

}  // namespace Kelmor

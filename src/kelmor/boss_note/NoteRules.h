#pragma once

// The conditions that a memo rule can set. Where one names an asset, naming none matches a visit that has none.

#include "kelmor/boss_note/NoteRule.h"

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

class CarPlateTypeSO;
class CarSO;
class CarTypeSO;
class CitySO;
class DriverSO;
class OffenseSO;
class TrunkItemSO;

struct VehicleNoteRule : NoteRule {
    static void Describe(Engine::Type<VehicleNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<CarSO> carSO;
};

struct VehicleTypeNoteRule : NoteRule {
    static void Describe(Engine::Type<VehicleTypeNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<CarTypeSO> carTypeSO;
};

struct CityNoteRule : NoteRule {
    static void Describe(Engine::Type<CityNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<CitySO> citySO;
};

struct PlateTypeNoteRule : NoteRule {
    static void Describe(Engine::Type<PlateTypeNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<CarPlateTypeSO> plateTypeSO;
};

/// By the plate's last digit. A plate that ends in none is neither odd nor even.
struct PlateNumberNoteRule : NoteRule {
    static void Describe(Engine::Type<PlateNumberNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    bool isEven = false;
};

struct DriverNoteRule : NoteRule {
    static void Describe(Engine::Type<DriverNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<DriverSO> driverSO;
};

struct PassengerNoteRule : NoteRule {
    static void Describe(Engine::Type<PassengerNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<DriverSO> passengerSO;
};

/// Whether or not the player has found it.
struct CounterfeitMoneyNoteRule : NoteRule {
    bool IsMatch(const PaymentData& paymentData) const override;
};

struct ContrabandNoteRule : NoteRule {
    bool IsMatch(const PaymentData& paymentData) const override;
};

/// False papers. With its flag off it matches nothing.
struct DocumentNoteRule : NoteRule {
    static void Describe(Engine::Type<DocumentNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    bool incorrectDocument = false;
};

struct OffenseNoteRule : NoteRule {
    static void Describe(Engine::Type<OffenseNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<OffenseSO> offenseSO;
    /// It stops matching once the player has proved the offence.
    bool onlyCheckUnfounded = true;
};

/// Never matches an empty trunk.
struct TrunkItemNoteRule : NoteRule {
    static void Describe(Engine::Type<TrunkItemNoteRule>& type);
    bool IsMatch(const PaymentData& paymentData) const override;

    Engine::Ref<TrunkItemSO> trunkItemSO;
};

}  // namespace Kelmor

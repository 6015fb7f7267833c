#pragma once

namespace Kelmor {

/// A field of a document, or of something that a document is compared with.
enum class DocumentDataType {
    CitizenNumber,
    CitizenName,
    CitizenDoB,
    CitizenSex,
    CitizenCity,
    CitizenJob,
    CitizenExpiryDate,
    CitizenPhoto,
    CitizenSign,
    CitizenAddress,
    TravelNumber,
    TravelCompanyIssue,
    TravelExpiryDate,
    TravelDriverName,
    TravelPlate,
    TravelVehicleType,
    TravelVehicleColor,
    TravelDestination,
    TravelCargo,
    TravelWeight,
    TravelAssignment,
    CalendarDate,
};

enum class PermitType { Personal, Delivery, Emergency };

enum class Gender { Male, Female };

}  // namespace Kelmor

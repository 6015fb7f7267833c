#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/localization/DateTime.h"
#include "kelmor/document/data/DocumentDataType.h"
#include "kelmor/document/generation/CompanyData.h"
#include "kelmor/document/generation/NameRandomPool.h"

namespace Kelmor {

class CarSO;

/// The game's one source of everything that is drawn into a driver's papers. A draw from an empty pool throws.
class DocumentConfigurationSO : public Engine::Asset {
public:
    static constexpr int VALID_EXPIRED_YEAR = 1998;

    static void Describe(Engine::Type<DocumentConfigurationSO>& type);

    // The identity card.
    /// "31-047-0509". Middle digits that are not the configured number of digits are replaced by three random ones.
    static std::string BuildIdNumber(int birthDate, int birthMonth, std::string_view cityAreaCode,
                                     std::string midDigits);
    static PersonName GetRandomNameTextHelper(Gender gender);
    /// The one that goes with the vehicle, or else any.
    static Orvex::LocTextHelper GetRandomJob(CarSO* carSO);
    static AddressData GetRandomAddress();
    static Engine::Sprite* GetRandomPhoto(Gender gender);
    static Engine::Sprite* GetRandomSign();

    // The permit.
    static CompanyData GetRandomCompany(CarSO* carSO);
    static std::string GetRandomOrderNumber();
    /// Empty where the vehicle has no errands.
    static Orvex::LocTextHelper GetAssignmentTextHelper(CarSO* carSO);

    // Dates. `currentDay` is the day of the story.
    /// A day of that month.
    static int GetRandomDate(int month, int year);
    /// At least two days ahead.
    static Engine::DateTime GetRandomValidDate(int currentDay);
    /// At least two days past.
    static Engine::DateTime GetRandomInvalidDate(int currentDay);

private:
    static const DocumentConfigurationSO& Instance();

    int idNumberMidDigitsLength = 3;
    NameRandomPool maleNameRandomPool, femaleNameRandomPool;
    std::vector<Engine::Ref<Engine::Sprite>> malePhotoRandomPool, femalePhotoRandomPool, signRandomPool;
    std::vector<Orvex::LocTextHelper> jobRandomPool;
    AddressData randomAddressSettings;

    int orderNumberLength = 9;  // With the year, even where that is left out.
    bool orderLastDigitYear = true;

    // Models for an author to copy. A permit's own issuer and cargo come from the issuer table.
    CompanyData randomCompanySettings;
    std::vector<CargoData> cargoDataPool;

    std::string jobLookupTableName = "Job";
    std::string permitIssuerLookupTableName = "Permit Issuer";
    std::string permitAssignmentLookupTableName = "Permit Assignment";
};

}  // namespace Kelmor

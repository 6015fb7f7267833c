/*
 * Draws the contents of papers, such as names, numbers, addresses, issuers and dates. Pools,
 * lengths and table names come from one global asset, which Instance fetches from the asset
 * library, so that asset must be available before the methods that use it are called. Draws that
 * depend on the car go through LookUp and a registered table, and expiry dates through
 * DrawDateAround, which counts from a day of the story.
 */
#include "kelmor/document/generation/DocumentConfigurationSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/document/generation/DocumentLookupTables.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "orvex/utility/lookup/GlobalLookupTableSO.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentConfigurationSO);

namespace {

using Engine::Random;

constexpr int YEAR_DIGITS = 4;

template <class Table>
const auto& LookUp(const std::string& tableName, CarSO* carSO) {
    const Table* table = Orvex::GlobalLookupTableSO::GetLookupTableSO<Table>(tableName);
    // Names the missing table in the error, where the next line would otherwise go through a null
    // pointer.
    if (!table) throw std::runtime_error(fmt::format("the lookup table '{}' is not registered", tableName));
    return table->GetRandomPool(carSO);
}

/// Some days, and at even odds some months and some years, after the day of the story (1) or before it (-1).
Engine::DateTime DrawDateAround(int currentDay, int direction, int fewestYears) {
    const auto tossCoin = [] { return Random().RangeInclusive(0, 100) > 50; };
    Engine::DateTime date = GameConfigurationSO::GetDateTime(currentDay);
    // With fewestYears at 0 a won toss may still leave the year alone; with 1 it moves the date by
    // one or two years.
    if (tossCoin()) date = date.AddYears(direction * Random().RangeInclusive(fewestYears, fewestYears + 1));
    if (tossCoin()) date = date.AddMonths(direction * Random().RangeInclusive(1, 11));
    // Not left to a toss, so the date is at least two days away from the given day: from 10 March
    // 2024, one year, three months and five days ahead give 15 June 2025.
    return date.AddDays(direction * Random().RangeInclusive(2, 15));
}

}  // namespace

void DocumentConfigurationSO::Describe(Engine::Type<DocumentConfigurationSO>& type) {
    using Self = DocumentConfigurationSO;
    type.Field("idNumberMidDigitsLength", &Self::idNumberMidDigitsLength)
        .Field("maleNameRandomPool", &Self::maleNameRandomPool)
        .Field("femaleNameRandomPool", &Self::femaleNameRandomPool)
        .Field("malePhotoRandomPool", &Self::malePhotoRandomPool)
        .Field("femalePhotoRandomPool", &Self::femalePhotoRandomPool)
        .Field("signRandomPool", &Self::signRandomPool)
        .Field("jobRandomPool", &Self::jobRandomPool)
        .Field("randomAddressSettings", &Self::randomAddressSettings)
        .Field("orderNumberLength", &Self::orderNumberLength)
        .Field("orderLastDigitYear", &Self::orderLastDigitYear)
        .Field("randomCompanySettings", &Self::randomCompanySettings)
        .Field("cargoDataPool", &Self::cargoDataPool)
        .Field("jobLookupTableName", &Self::jobLookupTableName)
        .Field("permitIssuerLookupTableName", &Self::permitIssuerLookupTableName)
        .Field("permitAssignmentLookupTableName", &Self::permitAssignmentLookupTableName);
}

std::string DocumentConfigurationSO::BuildIdNumber(int birthDate, int birthMonth, std::string_view cityAreaCode,
                                                   std::string midDigits) {
    const bool areDigits = std::ranges::all_of(midDigits, [](char c) { return c >= '0' && c <= '9'; });
    // Digits of the wrong length are replaced as well as text that is not all digits; an empty
    // string passes the digit test, so only its length can rule it out.
    if (!areDigits || std::ssize(midDigits) != Instance().idNumberMidDigitsLength) {
        midDigits = fmt::format("{:03}", Random().RangeInclusive(0, 999));
    }
    // A roll of 7 is padded to 007, and with area code 12 and a birth on 3 April the number is
    // "12-007-0304".
    return fmt::format("{}-{}-{:02}{:02}", cityAreaCode, midDigits, birthDate, birthMonth);
}

PersonName DocumentConfigurationSO::GetRandomNameTextHelper(Gender gender) {
    return (gender == Gender::Male ? Instance().maleNameRandomPool : Instance().femaleNameRandomPool)
        .GetRandomNameTextHelper();
}

Orvex::LocTextHelper DocumentConfigurationSO::GetRandomJob(CarSO* carSO) {
    if (carSO) {
        // The car's table comes first; an entry with empty text falls through to the general pool,
        // as does a null car.
        const Orvex::LocTextHelper& job = LookUp<JobLookupTableSO>(Instance().jobLookupTableName, carSO);
        if (!job.Text().empty()) return job;
    }
    return Random().Pick(Instance().jobRandomPool);
}

AddressData DocumentConfigurationSO::GetRandomAddress() {
    return Instance().randomAddressSettings.CreateAddressData();
}

Engine::Sprite* DocumentConfigurationSO::GetRandomPhoto(Gender gender) {
    return Random()
        .Pick(gender == Gender::Male ? Instance().malePhotoRandomPool : Instance().femalePhotoRandomPool)
        .Get();
}

Engine::Sprite* DocumentConfigurationSO::GetRandomSign() {
    return Random().Pick(Instance().signRandomPool).Get();
}

CompanyData DocumentConfigurationSO::GetRandomCompany(CarSO* carSO) {
    // The table gives a model, and CreateCompanyData settles it so that the permit holds one
    // definite issuer.
    return LookUp<CompanyLookupTableSO>(Instance().permitIssuerLookupTableName, carSO).CreateCompanyData();
}

std::string DocumentConfigurationSO::GetRandomOrderNumber() {
    std::string number;
    // Starts at four to leave room for the year: a length of 10 draws six digits, and a length of
    // 4 or less draws none.
    for (int i = YEAR_DIGITS; i < Instance().orderNumberLength; ++i) number += std::to_string(Random().Range(0, 10));
    return Instance().orderLastDigitYear ? number + std::to_string(VALID_EXPIRED_YEAR) : number;
}

Orvex::LocTextHelper DocumentConfigurationSO::GetAssignmentTextHelper(CarSO* carSO) {
    const auto& assignments = LookUp<AssignmentLookupTableSO>(Instance().permitAssignmentLookupTableName, carSO);
    // The draw below dereferences its result, so a car without assignments returns early with a
    // default text.
    if (assignments.empty()) return {};
    return *Orvex::RandomEngine::SelectRandomItem(assignments, "Assignment", false);
}

int DocumentConfigurationSO::GetRandomDate(int month, int year) {
    // The year matters as well as the month: February gives 1 to 29 in 2024 but 1 to 28 in 2023.
    return Random().RangeInclusive(1, Engine::DateTime::DaysInMonth(year, month));
}

// Even when both tosses are lost, the date is still two to fifteen days ahead.
Engine::DateTime DocumentConfigurationSO::GetRandomValidDate(int currentDay) {
    return DrawDateAround(currentDay, 1, 1);
}

// Zero as the fewest years keeps the lapse within the last two years: at most one year, eleven
// months and fifteen days back.
Engine::DateTime DocumentConfigurationSO::GetRandomInvalidDate(int currentDay) {
    return DrawDateAround(currentDay, -1, 0);
}

const DocumentConfigurationSO& DocumentConfigurationSO::Instance() {
    return Engine::Assets().Global<DocumentConfigurationSO>();
}

}  // namespace Kelmor

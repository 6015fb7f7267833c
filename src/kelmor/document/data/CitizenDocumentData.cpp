/*
 * Turns a card model, whose fields are fixed or open, into the values of one visit. Clone gives a
 * copy that is yet to be drawn, Initialize fills the open fields once, and GetTextData and
 * GetImageData then read them. The birth date and the city must be settled before the ID number is
 * built from them. MakeInvalid belongs after Initialize, since it needs the day stored there and a
 * later drawing could overwrite the false expiry date.
 */
#include "kelmor/document/data/CitizenDocumentData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/document/data/DocumentDataContainer.h"
#include "kelmor/document/generation/DocumentConfigurationSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"

namespace Kelmor {

namespace {

/// A fixed day may meet a drawn month that is too short for it.
Engine::DateTime NearestRealDate(int year, int month, int day) {
    // Month lengths follow the year: day 31 of month 2 becomes 28 in 1998 but 29 in 1976. Only the
    // upper end is cut; a day below 1 passes through.
    return {year, month, std::min(day, Engine::DateTime::DaysInMonth(year, month))};
}

}  // namespace

void CitizenDocumentData::Describe(Engine::Type<CitizenDocumentData>& type) {
    using Card = CitizenDocumentData;
    type.Field("gender", &Card::gender)
        .Field("randomizeName", &Card::randomizeName)
        .Field("nameTextHelper", &Card::nameTextHelper)
        .Field("randomizeBirthDate", &Card::randomizeBirthDate)
        .Field("birthDate", &Card::birthDate)
        .Field("randomizeBirthMonth", &Card::randomizeBirthMonth)
        .Field("birthMonth", &Card::birthMonth)
        .Field("birthMonthRange", &Card::birthMonthRange)
        .Field("randomizeBirthYear", &Card::randomizeBirthYear)
        .Field("birthYear", &Card::birthYear)
        .Field("birthYearRange", &Card::birthYearRange)
        .Field("randomizeJob", &Card::randomizeJob)
        .Field("jobTextHelper", &Card::jobTextHelper)
        .Field("randomizeIdNumber", &Card::randomizeIdNumber)
        .Field("idNumberMidDigits", &Card::idNumberMidDigits)
        .Field("randomizePhoto", &Card::randomizePhoto)
        .Field("photo", &Card::photo)
        .Field("randomizeSign", &Card::randomizeSign)
        .Field("sign", &Card::sign)
        .Field("randomizeAddress", &Card::randomizeAddress)
        .Field("address", &Card::address)
        .Field("randomizeCity", &Card::randomizeCity)
        .Field("city", &Card::city)
        .Field("randomizeExpired", &Card::randomizeExpired)
        .Field("expiredYear", &Card::expiredYear)
        .Field("expiredMonth", &Card::expiredMonth)
        .Field("expiredDay", &Card::expiredDay)
        .Rule(&Card::CheckFixedValues);
}

std::shared_ptr<DocumentData> CitizenDocumentData::Clone() const {
    const auto copy = std::make_shared<CitizenDocumentData>(*this);
    copy->invalidTypeList.clear();
    // Otherwise a copy of an initialised card would skip its own drawing.
    copy->hasInit = false;
    return copy;
}

void CitizenDocumentData::Initialize(const PaymentData& data, int currentDay) {
    // The exchange sets the flag and returns its old value, so a second call, even with another
    // day, changes nothing.
    if (!std::exchange(hasInit, true)) InitializeData(data, currentDay);
}

PersonName CitizenDocumentData::GetNameTextHelper() const {
    return randomizeName ? PersonName{firstNameTextHelper, lastNameTextHelper} : PersonName{nameTextHelper};
}

std::string CitizenDocumentData::GetTextData(DocumentDataType dataType) const {
    using enum DocumentDataType;
    switch (dataType) {
        case CitizenNumber: return idNumber;
        case CitizenName: return randomizeName ? GetNameTextHelper().Text() : nameTextHelper.Text();
        case CitizenDoB: return DocumentDataContainer::DateText({birthYear, birthMonth, birthDate});
        // The enum's name is part of the text key, so renaming a Gender value also needs a new key
        // in the texts.
        case CitizenSex: return Orvex::LocTextHelper(fmt::format("Documents/{0}", Engine::EnumName(gender))).Text();
        case CitizenCity: return city ? city->CityName() : "";
        case CitizenJob: return jobTextHelper.Text();
        case CitizenExpiryDate: return DocumentDataContainer::DateText(Expiry());
        case CitizenAddress: return address;
        default: return {};
    }
}

Engine::Sprite* CitizenDocumentData::GetImageData(DocumentDataType dataType) const {
    switch (dataType) {
        case DocumentDataType::CitizenPhoto: return photo.Get();
        case DocumentDataType::CitizenSign: return sign.Get();
        default: return nullptr;
    }
}

void CitizenDocumentData::MakeInvalid(const DocumentData&, DocumentDataType dataType) {
    // Other types are passed over without a mark.
    if (dataType == DocumentDataType::CitizenExpiryDate) MakeInvalidExpired();
}

void CitizenDocumentData::MakeInvalidExpired() {
    // The false date is drawn for the day that InitializeData stored; before that it would be
    // drawn for the default, day 1.
    SetExpiry(DocumentConfigurationSO::GetRandomInvalidDate(shownOnDay));
    SetInvalid(DocumentDataType::CitizenExpiryDate, true);
}

void CitizenDocumentData::InitializeData(const PaymentData& data, int currentDay) {
    shownOnDay = currentDay;
    if (randomizeName) {
        const PersonName name = DocumentConfigurationSO::GetRandomNameTextHelper(gender);
        firstNameTextHelper = name.first;
        lastNameTextHelper = name.last;
    }
    DrawBirthDate();
    if (randomizeAddress) address = DocumentConfigurationSO::GetRandomAddress().GetAddress();
    // The visit must bring a city when this one is open, as the area code is read from it below.
    if (randomizeCity) city = data.city;
    if (randomizeJob) jobTextHelper = DocumentConfigurationSO::GetRandomJob(data.carSO.Get());
    if (randomizePhoto) photo = DocumentConfigurationSO::GetRandomPhoto(gender);
    if (randomizeSign) sign = DocumentConfigurationSO::GetRandomSign();
    DrawExpiry(currentDay);
    // Built last, from the day, month and city as settled above, so that the number agrees with
    // the rest of the card.
    idNumber = DocumentConfigurationSO::BuildIdNumber(birthDate, birthMonth, city->areaCode,
                                                      randomizeIdNumber ? "" : idNumberMidDigits);
}

void CitizenDocumentData::DrawBirthDate() {
    if (randomizeBirthMonth) birthMonth = birthMonthRange.GetRandomInt();
    if (randomizeBirthYear) birthYear = birthYearRange.GetRandomInt();
    // Month and year come first, as they set which days exist. A fixed day is cut to fit and
    // written back: 31 with a drawn month of 4 becomes 30, and the ID number gets 30 too.
    birthDate = randomizeBirthDate ? DocumentConfigurationSO::GetRandomDate(birthMonth, birthYear)
                                   : NearestRealDate(birthYear, birthMonth, birthDate).Day();
}

void CitizenDocumentData::DrawExpiry(int currentDay) {
    const Engine::DateTime drawn = DocumentConfigurationSO::GetRandomValidDate(currentDay);
    if (randomizeExpired) return SetExpiry(drawn);

    // Noted before the zeros are filled in, after which it could not be told. With 1998 fixed, a
    // visit on 10 November 1998 and a drawn 5 February 1999, the card would read 5 February 1998,
    // already past, so the whole drawn date replaces it. Where the month or day is fixed as well,
    // the content's date stands, even a past one.
    const bool onlyYearIsFixed = expiredMonth == 0 && expiredDay == 0;
    if (expiredMonth == 0) expiredMonth = drawn.Month();
    if (expiredDay == 0) expiredDay = drawn.Day();
    // A month drawn from next year must not expire an honest card.
    if (onlyYearIsFixed && Expiry() < GameConfigurationSO::GetDateTime(currentDay)) SetExpiry(drawn);
}

void CitizenDocumentData::SetExpiry(Engine::DateTime date) {
    expiredYear = std::to_string(date.Year());
    expiredMonth = date.Month();
    expiredDay = date.Day();
}

Engine::DateTime CitizenDocumentData::Expiry() const {
    // The stored day may be too high for the month: a fixed month 4 with a drawn day 31 reads as
    // the 30th. Taking value() relies on a year that parses, which CheckFixedValues tests.
    return NearestRealDate(Engine::NumberText::ParseInt(expiredYear).value(), expiredMonth, expiredDay);
}

void CitizenDocumentData::CheckFixedValues(Engine::Findings& findings) const {
    // There is no upper bound here, as DrawBirthDate cuts a day that is too high.
    if (!randomizeBirthDate && birthDate < 1) findings.Error("a fixed 'birthDate' starts at 1", "birthDate");
    if (!randomizeBirthMonth && (birthMonth < 1 || birthMonth > 12)) {
        findings.Error("a fixed 'birthMonth' is from 1 to 12", "birthMonth");
    }
    if (!randomizeCity && !city) findings.Error("a fixed city needs 'city'", "randomizeCity");
    if (!Engine::NumberText::ParseInt(expiredYear)) findings.Error("'expiredYear' is not a year", "expiredYear");
}

}  // namespace Kelmor

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/localization/DateTime.h"
#include "kelmor/document/data/DocumentData.h"
#include "kelmor/document/generation/NameRandomPool.h"
#include "orvex/utility/value/Range.h"

namespace Kelmor {

class CitySO;
class PaymentData;

/// An identity card. A driver's own is a model, in which each field is fixed or left to chance; every visit draws the
/// open fields into a copy.
class CitizenDocumentData : public DocumentData {
public:
    static constexpr int CURRENT_YEAR = 1998;

    static void Describe(Engine::Type<CitizenDocumentData>& type);

    /// The copy is not initialised, and nothing in it is marked false.
    std::shared_ptr<DocumentData> Clone() const override;
    /// Draws the open fields, the first time it is called.
    void Initialize(const PaymentData& data, int currentDay);

    /// A fixed name comes whole as the first name.
    PersonName GetNameTextHelper() const;
    std::string GetTextData(DocumentDataType dataType) const override;
    Engine::Sprite* GetImageData(DocumentDataType dataType) const override;

    /// Only its expiry date can be falsified.
    void MakeInvalid(const DocumentData& originalDocument, DocumentDataType dataType) override;
    void MakeInvalidExpired();

private:
    void InitializeData(const PaymentData& data, int currentDay);
    void DrawBirthDate();
    void DrawExpiry(int currentDay);
    void SetExpiry(Engine::DateTime date);
    Engine::DateTime Expiry() const;
    void CheckFixedValues(Engine::Findings& findings) const;

    Gender gender = Gender::Male;
    bool randomizeName = true;
    Orvex::LocTextHelper nameTextHelper;
    Orvex::LocTextHelper firstNameTextHelper, lastNameTextHelper;  // As drawn.

    bool randomizeBirthDate = true;
    int birthDate = 0;  // Of the month.
    bool randomizeBirthMonth = true;
    int birthMonth = 0;
    Orvex::IntRange birthMonthRange{1, 12};
    bool randomizeBirthYear = true;
    int birthYear = 1976;
    Orvex::IntRange birthYearRange{1968, 1978};

    bool randomizeJob = true;
    Orvex::LocTextHelper jobTextHelper;
    bool randomizeIdNumber = true;
    std::string idNumberMidDigits;
    std::string idNumber;

    bool randomizePhoto = true;
    Engine::Ref<Engine::Sprite> photo;
    bool randomizeSign = true;
    Engine::Ref<Engine::Sprite> sign;

    bool randomizeAddress = true;
    std::string address;
    bool randomizeCity = true;  // It is then the visit's.
    Engine::Ref<CitySO> city;

    bool randomizeExpired = true;
    std::string expiredYear = std::to_string(CURRENT_YEAR);
    int expiredMonth = 0, expiredDay = 0;  // 0 leaves it to chance.

    bool hasInit = false;
    int shownOnDay = 1;  // Of the story.
};

}  // namespace Kelmor

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

class CarTypeSO;
class GuideSO;

/// The detail of an offence that comes in one form only.
inline constexpr std::string_view DEFAULT_OFFENSE_DETAIL = "Default";

/// The fine for one vehicle class. Content writes "[class, fine]".
struct OffenseFineType {
    static void Describe(Engine::Type<OffenseFineType>& type);

    bool IsSameCarType(const CarTypeSO* other) const { return carTypeSO == other; }

    Engine::Ref<CarTypeSO> carTypeSO;
    float fine = 0;  // Rb
};

/// What the verdict says for one detail of an offence. Content writes "[detail, term]".
struct ResponseText {
    static void Describe(Engine::Type<ResponseText>& type);

    /// The details that an offence can have.
    static std::vector<std::string_view> GetOffenseType();

    std::string offenseType{DEFAULT_OFFENSE_DETAIL};
    Orvex::LocTextHelper locTextHelper;

private:
    void CheckDetail(Engine::Findings& findings) const;
};

/// A kind of offence: when it comes into play, what it costs the driver, and what is said when it is found.
class OffenseSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<OffenseSO>& type);

    /// Whether its chapter is among these and its own conditions hold.
    bool HasUnlockOffense(std::span<const Engine::Ref<GuideSO>> unlockedGuides) const;
    /// 0 for a class that is not listed.
    float GetFines(const CarTypeSO* carTypeSO) const;
    /// Empty for a detail that is not listed.
    std::string GetResponseText(std::string_view offenseType) const;

    /// For authors; the player never sees it.
    std::string offenseName;
    Engine::Ref<GuideSO> relatedGuideSO;
    bool showNotification = false;
    Orvex::LocTextHelper notificationTextHelper;

private:
    std::vector<Orvex::VariableChecker> extraUnlockConditions;
    std::vector<OffenseFineType> finePerCarTypeList;
    std::vector<ResponseText> responseTextList;
};

}  // namespace Kelmor

/*
 * Answers questions about money, visits and dates from whichever balance profile is active.
 * ActivateConfiguration points activeConfiguration at the default profile or at a named override,
 * and the static helpers read through that pointer at each call, so a switch shows in the next
 * answer. Money is counted out by picking one note or coin at a time, and calendar dates are
 * offsets from the profile's starting date. Several helpers rely on the lists that
 * GameConfiguration::CheckContent requires to be filled.
 */
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/localization/DatePattern.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideSO.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

using Engine::Ref;

void GameConfigurationSetting::Describe(Engine::Type<GameConfigurationSetting>& type) {
    type.Required("configurationName", &GameConfigurationSetting::configurationName)
        .Required("gameConfiguration", &GameConfigurationSetting::gameConfiguration);
}

bool GameConfigurationSetting::IsMatch(std::string_view name) const {
    return Engine::Utf8::Trim(configurationName) == Engine::Utf8::Trim(name);
}

ENGINE_REGISTER(GameConfigurationSO);

void GameConfigurationSO::Describe(Engine::Type<GameConfigurationSO>& type) {
    type.Field("startOnDay", &GameConfigurationSO::startOnDay)
        .Required("defaultConfiguration", &GameConfigurationSO::defaultConfiguration)
        .Field("overrideConfigurationSettings", &GameConfigurationSO::overrideConfigurationSettings);
}

GameConfigurationSO& GameConfigurationSO::Instance() {
    return Engine::Assets().Global<GameConfigurationSO>();
}

const GameConfiguration& GameConfigurationSO::ActiveConfiguration() {
    // The pointer starts at the default profile and is only ever moved to another existing one, so
    // this works before any name has been chosen.
    return *Instance().activeConfiguration;
}

void GameConfigurationSO::SetActiveConfiguration(std::string_view configurationName) {
    Instance().ActivateConfiguration(configurationName);
}

void GameConfigurationSO::ActivateConfiguration(std::string_view configurationName) {
    // The first match wins, so a later setting with the same name is never reached.
    for (const GameConfigurationSetting& setting : overrideConfigurationSettings) {
        if (!setting.IsMatch(configurationName)) continue;
        // This points into the vector's own element. Adding or removing settings afterwards could
        // leave it dangling, so activate again after such a change.
        activeConfiguration = &setting.gameConfiguration;
        return Orvex::DebugManager::Log(fmt::format("Game Configuration set to {}", configurationName));
    }
    // The default is set before the name is tested, so an empty name also leaves an earlier
    // override, only without the warning.
    activeConfiguration = &defaultConfiguration;
    if (configurationName.empty()) return;
    Orvex::DebugManager::LogWarning(
        fmt::format("Game Configuration with name {} not found. Using default configuration.", configurationName));
}

CashSO& GameConfigurationSO::GetLowestCash() {
    Ref<CashSO> lowest;
    for (const Ref<CashSO>& cash : ActiveConfiguration().availableCashList) {
        if (!lowest || cash->value < lowest->value) lowest = cash;
    }
    // Relies on a list with at least one entry; CheckContent reports an empty one.
    return *lowest;
}

CashSO& GameConfigurationSO::GetNearestLowerCash(float money) {
    // Starting from the lowest piece means there is always an answer. With pieces of 1, 5 and 10,
    // money of 7 gives 5, and 0.5 still gives 1.
    CashSO* nearest = &GetLowestCash();
    for (const Ref<CashSO>& cash : ActiveConfiguration().availableCashList) {
        if (cash->value <= money && cash->value > nearest->value) nearest = cash.Get();
    }
    return *nearest;
}

std::vector<Ref<CashSO>> GameConfigurationSO::GetOptimalCashList(float money) {
    // With pieces of 1, 5 and 10, an amount of 17 becomes 10, 5, 1, 1. An amount of 0.5 becomes a
    // single 1, which takes the remainder to -0.5 and ends the loop. Zero or less gives an empty
    // list. The loop ends only because each piece lowers the remainder, so cash values must be
    // above zero.
    std::vector<Ref<CashSO>> cashList;
    // Money still to count out, not a count: it falls by a whole note or coin each pass.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float remaining = money; remaining > 0; remaining -= cashList.back()->value) {
        cashList.push_back(&GetNearestLowerCash(remaining));
    }
    return cashList;
}

float GameConfigurationSO::GetPlayerGain(float totalCharge) {
    // The percentage runs to 100, unlike the chances, hence the division. At 20 percent, a charge
    // of 112 gives 22.4 and so 22, and 112.5 gives 22.5, which also becomes 22.
    const float share = ActiveConfiguration().playerGainPercentage * totalCharge / 100;
    return static_cast<float>(Engine::RoundToInt(share));
}

PamphletRewardSettings GameConfigurationSO::GetDefaultPamphletReward(PamphletType pamphletType) {
    if (pamphletType == PamphletType::Gov) return ActiveConfiguration().defaultGovernmentFlyerReward;
    if (pamphletType == PamphletType::Demo) return ActiveConfiguration().defaultDemonstrantFlyerReward;
    return {.moneyReward = 0};
}

CitySO& GameConfigurationSO::GetRandomCity() {
    return *Orvex::Utils::SelectRandomItem(ActiveConfiguration().availableCityList);
}

float GameConfigurationSO::ValidateInitialDriverMoney(float initialDriverMoney, const CarTypeSO* carType,
                                                      bool haveOffense) {
    if (haveOffense) return initialDriverMoney;
    // The first entry for the car type decides, and a type that is not listed has no cap. With a
    // cap of 50, a driver with 80 is cut to 50 and one with 30 keeps his 30.
    for (const auto& [cappedType, cap] : ActiveConfiguration().limitInitialDriverMoneyWhenNoOffense) {
        if (cappedType == carType) return std::min(initialDriverMoney, cap);
    }
    return initialDriverMoney;
}

// One guide is enough, but it must be both related to offences and absent from the profile's
// exceptions. An empty span gives false.
bool GameConfigurationSO::HasUnlockFines(std::span<const Ref<GuideSO>> guides) {
    return std::ranges::any_of(guides, [](const Ref<GuideSO>& guide) {
        return guide->isOffenseRelated && std::ranges::count(ActiveConfiguration().exceptOffensePage, guide) == 0;
    });
}

// The profile's switch matters only when there is payment data and it cannot give money. Without
// payment data, printing is allowed whatever the switch says. CanReject follows the same pattern
// with its own switch.
bool GameConfigurationSO::CanPrintReceipt(const PaymentData* paymentData) {
    return !paymentData || paymentData->CanGiveMoney() || !ActiveConfiguration().disablePrintReceipt;
}

bool GameConfigurationSO::CanReject(const PaymentData* paymentData) {
    return !paymentData || paymentData->CanGiveMoney() || !ActiveConfiguration().disableReject;
}

CashSO* GameConfigurationSO::GetCatRandomMoney() {
    return WeightedPoolSO<Ref<CashSO>>::GetRandomItemFromList(ActiveConfiguration().catMoneyChanceList).Get();
}

Engine::DateTime GameConfigurationSO::GetStartingDate() {
    const GameConfiguration& profile = ActiveConfiguration();
    // The three numbers are passed on as they stand; an impossible date is caught by the profile's
    // content check.
    return {profile.startingYear, profile.startingMonth, profile.startingDay};
}

// With the default start of 28 April 1998, day 1 is that date and day 4 is 1 May, giving 1998,
// "May", 1. The month is formatted without passing the player's culture, unlike in the overload
// below.
CalendarDate GameConfigurationSO::GetDate(int day) {
    const Engine::DateTime date = GetDateTime(day);
    return {date.Year(), Engine::DatePattern::Format(date, "MMM"), date.Day()};
}

std::string GameConfigurationSO::GetDate(int day, std::string_view format) {
    return Engine::DatePattern::Format(GetDateTime(day), format,
                                       Engine::Service<Engine::Localization>().CurrentCulture());
}

}  // namespace Kelmor

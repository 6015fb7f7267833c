#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/DateTime.h"
#include "kelmor/gameplay/configuration/GameConfiguration.h"
#include "kelmor/pamphlet/PamphletType.h"
#include "orvex/save_system/database/BalanceConfigurationSO.h"

namespace Kelmor {

class PaymentData;

/// A profile that can be chosen by name.
struct GameConfigurationSetting {
    static void Describe(Engine::Type<GameConfigurationSetting>& type);

    /// Blanks around either name do not count; case does.
    bool IsMatch(std::string_view name) const;

    std::string configurationName;
    GameConfiguration gameConfiguration;
};

/// A date as the desk calendar shows it.
struct CalendarDate {
    int year = 0;
    std::string month;  // "Apr"
    int day = 0;
};

/// The game's balance and its calendar. Every operation answers from the active profile, whose plain values are read
/// as `GameConfigurationSO::ActiveConfiguration().maxPenaltyCount`.
class GameConfigurationSO : public Orvex::BalanceConfigurationSO {
public:
    static void Describe(Engine::Type<GameConfigurationSO>& type);
    static GameConfigurationSO& Instance();

    static const GameConfiguration& ActiveConfiguration();
    /// An empty name chooses the default profile; so does an unknown one, with a warning.
    static void SetActiveConfiguration(std::string_view configurationName);
    void ActivateConfiguration(std::string_view configurationName) override;

    // Notes and coins. Among equal values the first listed is taken.
    static CashSO& GetLowestCash();
    /// The largest that is worth no more than `money`, or else the lowest.
    static CashSO& GetNearestLowerCash(float money);
    /// Largest first. It overpays a remainder that is below the lowest.
    static std::vector<Engine::Ref<CashSO>> GetOptimalCashList(float money);

    // Earnings.
    /// The salary for that toll income, in whole Rb. A half goes to the even neighbour.
    static float GetPlayerGain(float totalCharge);
    static float GetReportReward() { return ActiveConfiguration().reportReward; }
    /// Nothing for `All`.
    static PamphletRewardSettings GetDefaultPamphletReward(PamphletType pamphletType);

    // Visits.
    static CitySO& GetRandomCity();
    /// A driver with no offence carries no more than the cap of his class.
    static float ValidateInitialDriverMoney(float initialDriverMoney, const CarTypeSO* carType, bool haveOffense);
    static bool HasUnlockFines(std::span<const Engine::Ref<GuideSO>> guides);
    static bool CanPrintReceipt(const PaymentData* paymentData);
    static bool CanReject(const PaymentData* paymentData);

    // The cat.
    static float GetCatRandomMoneyChance() { return ActiveConfiguration().catBaseGetMoneyChance; }
    static float GetCatMoneyIncrementChance() { return ActiveConfiguration().catMoneyIncrementChance; }
    static float GetCatMoneyMaxChance() { return ActiveConfiguration().catMoneyMaxChance; }
    /// None when the profile lists nothing.
    static CashSO* GetCatRandomMoney();

    // The calendar. `day` is the day of the story, from 1.
    static Engine::DateTime GetStartingDate();
    static Engine::DateTime GetDateTime(int day) { return GetStartingDate().AddDays(day - 1); }
    /// Of the month.
    static int GetDay(int day) { return GetDateTime(day).Day(); }
    static CalendarDate GetDate(int day);
    /// In the player's language.
    static std::string GetDate(int day, std::string_view format);

    /// The day that a new game starts on, unless the menu chose another.
    int startOnDay = 1;

private:
    GameConfiguration defaultConfiguration;
    std::vector<GameConfigurationSetting> overrideConfigurationSettings;

    const GameConfiguration* activeConfiguration = &defaultConfiguration;
};

}  // namespace Kelmor

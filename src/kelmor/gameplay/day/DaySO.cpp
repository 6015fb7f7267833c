/*
 * Describes one day of the story and settles which values apply to it. The getters choose between
 * the day's own value and a fallback, mostly from the active balance profile, which is read at
 * each call. Describe binds the content keys, and CheckContent then reports combinations that
 * contradict each other and events that cannot be repeated at a load. Activities are handed out by
 * index, with the extra one drawn from a pool.
 */
#include "kelmor/gameplay/day/DaySO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/visit/ActivityRandomPoolSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/monologue/MonologueSO.h"
#include "kelmor/newspaper/NewspaperSO.h"
#include "kelmor/objective/ObjectiveSO.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {
namespace {

const GameConfiguration& Profile() {
    return GameConfigurationSO::ActiveConfiguration();
}

void CheckIsReplayable(const Engine::WiredEvent& event, std::string_view field, Engine::Findings& findings) {
    // Actions are recognised by name alone. A new action that adds to a running total has to be
    // put on this list, or the check will not notice it. For example, AddMoney with 10, run once
    // and again at two loads, would come to 30.
    for (const auto* action :
         {"AddMoney", "GainDemonstrantPamphletReward", "AddValue", "IncreaseValue", "DecreaseValue"}) {
        if (event.Calls(action)) findings.Error(fmt::format("{} would count again at every load", action), field);
    }
}

}  // namespace

ENGINE_REGISTER(DaySO);

void DaySO::Describe(Engine::Type<DaySO>& type) {
    type.Base<DatabaseableSO>()
        .Field("tvCutscene", &DaySO::tvCutscene)
        .Field("onDayStart", &DaySO::onDayStart)
        .Field("triggerObjective", &DaySO::triggerObjective)
        .Field("newspaperSO", &DaySO::newspaperSO)
        .Field("bossNoteSO", &DaySO::bossNoteSO)
        .Field("startDayMonologue", &DaySO::startDayMonologue)
        .Field("unlockGuide", &DaySO::unlockGuide)
        .Field("newUnlockedGuides", &DaySO::newUnlockedGuides)
        .Field("unlockDonationCorruption", &DaySO::unlockDonationCorruption)
        .Field("unlockCitizenDocument", &DaySO::unlockCitizenDocument)
        .Field("unlockDeliveryDocument", &DaySO::unlockDeliveryDocument)
        .Field("activities", &DaySO::activities)
        .Field("extraActivity", &DaySO::extraActivity)
        .Field("endDayActivity", &DaySO::endDayActivity)
        .Field("pamphletSOList", &DaySO::pamphletSOList)
        .Field("endDayMonologue", &DaySO::endDayMonologue)
        .Field("endDayDialog", &DaySO::endDayDialog)
        .Field("endDayCutscene", &DaySO::endDayCutscene)
        .Field("diarySO", &DaySO::diarySO)
        .Field("onDayFinish", &DaySO::onDayFinish)
        .Rule(&DaySO::CheckContent);

    // These come in pairs of a switch and its value. The getters below use the value only while
    // the switch is on, so a value written without its switch has no effect on them.
    type.Field("customizeJossEarning", &DaySO::customizeJossEarning)
        .Field("jossEarning", &DaySO::jossEarning)
        .Field("customizeDailyConsumption", &DaySO::customizeDailyConsumption)
        .Field("dailyConsumptionSO", &DaySO::dailyConsumptionSO)
        .Field("overrideTimeLimit", &DaySO::overrideTimeLimit)
        .Field("timeLimit", &DaySO::timeLimit)
        .Field("overrideWorkTime", &DaySO::overrideWorkTime)
        .Field("workTime", &DaySO::workTime)
        .Field("overrideVisualWorkTime", &DaySO::overrideVisualWorkTime)
        .Field("visualWorkTime", &DaySO::visualWorkTime)
        .Field("overrideCoughingChance", &DaySO::overrideCoughingChance)
        .Field("coughingChance", &DaySO::coughingChance)
        .Field("overrideVictoryAnimation", &DaySO::overrideVictoryAnimation)
        .Field("victoryAnimation", &DaySO::victoryAnimation);
}

ActivitySO* DaySO::GetActivity(int index) const {
    // The index counts from 0, unlike day numbers. One outside the list is logged and gives null,
    // so callers must be ready for that.
    if (index >= 0 && index < GetActivityCount()) return activities[index].Get();
    Orvex::DebugManager::LogError("Invalid index for activities", this);
    return nullptr;
}

bool DaySO::HaveExtraActivity() const {
    return extraActivity && !extraActivity->GetRuntimePool().empty();
}

ActivitySO* DaySO::GetExtraActivity() const {
    // The pool is dereferenced without a test, so ask HaveExtraActivity first; it covers both a
    // missing pool and an empty one.
    return extraActivity->GetRandomItem().Get();
}

std::vector<Engine::Ref<GuideSO>> DaySO::GetFirstGuideAndOffenseGuideSO() const {
    std::vector<Engine::Ref<GuideSO>> firsts;
    // Keeps the first guide of each kind, in list order. From plain A, offence B, plain C and
    // offence D, the result is A and B. No new guides gives an empty list.
    for (const auto& guide : newUnlockedGuides) {
        const auto isSameKind = [&](const auto& first) { return first->isOffenseRelated == guide->isOffenseRelated; };
        if (std::ranges::none_of(firsts, isSameKind)) firsts.push_back(guide);
    }
    return firsts;
}

float DaySO::GetTimeLimit() const {
    return overrideTimeLimit ? timeLimit : Profile().dayTimeLimit;
}

WorkTime DaySO::GetWorkTime() const {
    return overrideWorkTime ? workTime : Profile().workTime;
}

WorkTime DaySO::GetVisualWorkTime() const {
    // Falls back to GetWorkTime and not straight to the profile, so a day that overrides only its
    // work time shows those same hours.
    return overrideVisualWorkTime ? visualWorkTime : GetWorkTime();
}

float DaySO::GetJossEarning(bool isRejected) const {
    return (customizeJossEarning ? jossEarning : Profile().jossBaseEarning).GetEarning(isRejected);
}

DailyConsumptionSO* DaySO::GetDailyConsumptionSO() const {
    // This can be null when a day is customized without naming an asset, a combination that
    // CheckContent reports.
    return (customizeDailyConsumption ? dailyConsumptionSO : Profile().defaultDailyConsumptionSO).Get();
}

float DaySO::GetCoughingChance() const {
    return overrideCoughingChance ? coughingChance : Profile().maraCoughingChance;
}

std::string DaySO::GetVictoryAnimation() const {
    // An empty name stands for a day without an override, as there is no profile value behind this
    // one.
    return overrideVictoryAnimation ? victoryAnimation : "";
}

void DaySO::CheckContent(Engine::Findings& findings) const {
    CheckIsReplayable(onDayStart, "onDayStart", findings);
    CheckIsReplayable(onDayFinish, "onDayFinish", findings);
    // The reverse, an asset without the switch, is accepted, and the profile's default is then
    // used.
    if (customizeDailyConsumption && !dailyConsumptionSO) {
        findings.Error("customizeDailyConsumption needs a dailyConsumptionSO", "customizeDailyConsumption");
    }
    // Equal values are the error here. True and true means guides are announced but none are
    // listed; false and false means some are listed but not announced.
    if (unlockGuide == newUnlockedGuides.empty()) {
        findings.Error("unlockGuide and newUnlockedGuides go together", "unlockGuide");
    }
}

}  // namespace Kelmor

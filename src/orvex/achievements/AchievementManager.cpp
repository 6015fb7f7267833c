/*
 * Files achievements by tracker key and fires those that hold, when a variable is written or a
 * caller names a key. Both paths meet in HitTracker, which selects candidates, drops one-shots and
 * calls Fire. An achievement's event may write a variable and so re-enter this code in mid-walk,
 * which is why HitTracker walks a copy and firing records what is under way.
 */
#include "orvex/achievements/AchievementManager.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace Orvex {

using Engine::Ref;

ENGINE_REGISTER(AchievementManager);

void AchievementManager::Describe(Engine::Type<AchievementManager>& type) {
    type.Field("achievementDataList", &AchievementManager::achievementDataList)
        .Field("onInitializeEvent", &AchievementManager::onInitializeEvent)
        .Action("HitAllEndPoint", &AchievementManager::HitAllEndPoint);
}

void AchievementManager::SetAchievementTracker() {
    for (auto& [tracker, tracked] : achievementTracking) tracked.clear();  // Not the map: a walk may be inside it.
    for (const Ref<AchievementDataSO>& achievement : achievementDataList) {
        // A new key may be added during a walk, since inserting into a std::map leaves its
        // iterators valid.
        if (achievement) achievementTracking[achievement->GetTracker()].push_back(achievement);
    }
}

void AchievementManager::UpdateTracker(const std::string& tracker, AchievementDataSO::CheckData objectToCheckList) {
    const auto tracked = achievementTracking.find(tracker);
    // An unknown key does nothing. The null variable lets every achievement under the key through
    // the first filter.
    if (tracked != achievementTracking.end()) HitTracker(tracked->second, objectToCheckList, nullptr);
}

void AchievementManager::HitAllEndPoint() const {
    for (const Ref<AchievementDataSO>& achievement : achievementDataList) {
        // Goes past the tracked lists, so a one-shot that has already fired can fire again here.
        if (achievement) achievement->HitAchievement();
    }
}

void AchievementManager::OnCreated() {
    SetAchievementTracker();
    IVariableController::OnValueAppliedInRuntime().Add({this, &AchievementManager::OnValueApplied});
}

void AchievementManager::OnDestroyed() {
    IVariableController::OnValueAppliedInRuntime().Remove({this, &AchievementManager::OnValueApplied});
}

void AchievementManager::OnValueApplied(VariableSO& variableSO) {
    for (auto& [tracker, tracked] : achievementTracking) HitTracker(tracked, {}, &variableSO);
}

void AchievementManager::HitTracker(Achievements& tracked, AchievementDataSO::CheckData objectToCheckList,
                                    const VariableSO* variableSO) {
    Achievements concerned;  // Stays empty, and so allocates nothing, for the clock's write in every frame.
    std::ranges::copy_if(tracked, std::back_inserter(concerned),
                         [variableSO](const Ref<AchievementDataSO>& achievement) {
                             return !variableSO || achievement->IsVariableMatch(*variableSO);
                         });
    for (const Ref<AchievementDataSO>& achievement : concerned) {
        // Looked up again for each candidate, because the event of an earlier one may have removed
        // it. The second count keeps an achievement from firing within its own event.
        const bool isFree =
            std::ranges::count(tracked, achievement) > 0 && std::ranges::count(firing, achievement.Get()) == 0;
        if (!isFree || !achievement->TryToUnlockAchievement(objectToCheckList)) continue;
        // Removed before it fires, so that a write from its own event no longer finds it. If the
        // list holds it twice, both entries go.
        if (achievement->IsRemoveTrackerAfterHit()) std::erase(tracked, achievement);
        Fire(*achievement);
    }
}

void AchievementManager::Fire(const AchievementDataSO& achievement) {
    firing.push_back(&achievement);
    try {
        achievement.HitAchievement();
    } catch (...) {
        // An entry left behind would make HitTracker skip this achievement from then on. Nested
        // calls have popped theirs by now, so the last entry is this one.
        firing.pop_back();
        throw;
    }
    firing.pop_back();
}

}  // namespace Orvex

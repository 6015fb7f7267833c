/*
 * Fills a column of credit blocks and moves it upwards with a single tween. `SetCreditsEntries`
 * has to come before `StartCreditRoll`, because the length of the roll is taken from the content's
 * height. `endPosition` is that length, and `GetScrollNormalizeValue` measures progress against
 * it.
 */
#include "kelmor/credits/CreditsRollController.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"
#include "kelmor/credits/CreditsDataSO.h"

namespace Kelmor {

ENGINE_REGISTER(CreditsRollController);

void CreditsRollController::Describe(Engine::Type<CreditsRollController>& type) {
    using Self = CreditsRollController;
    type.Required("scrollSpeed", &Self::scrollSpeed)
        .Field("scrollEase", &Self::scrollEase)
        .Required("rollRectTransform", &Self::rollRectTransform)
        .Required("creditEntryPrefab", &Self::creditEntryPrefab)
        .Field("layoutGroup", &Self::layoutGroup)
        .Required("contentSizeFitter", &Self::contentSizeFitter)
        .Required("contentParent", &Self::contentParent)
        .Rule(&Self::CheckSpeed);
}

void CreditsRollController::CheckSpeed(Engine::Findings& findings) const {
    if (scrollSpeed <= 0) findings.Error("the roll would never end", "scrollSpeed");
}

void CreditsRollController::SetCreditsEntries(const CreditsDataSO& dataSO) {
    Engine::Object& content = contentParent->GetObject();
    // Inactive blocks count too, or those hidden by an earlier call would be missed and made anew.
    const auto placed = content.GetComponentsInChildren<CreditsEntry>(Engine::Search::IncludeInactive);
    creditEntries.assign(placed.begin(), placed.end());
    const auto& blocks = dataSO.creditsData;
    while (creditEntries.size() < blocks.size()) creditEntries.emplace_back(&creditEntryPrefab.Instantiate(&content));

    // Surplus blocks are hidden, not destroyed: with 5 placed and 3 needed, the last 2 go
    // inactive.
    for (size_t i = 0; i < creditEntries.size(); ++i) {
        const bool isUsed = i < blocks.size();
        if (isUsed) creditEntries[i]->SetEntry(blocks[i]);
        creditEntries[i]->SetActiveLayoutGroup(isUsed);
        creditEntries[i]->GetObject().SetActive(isUsed);
    }
}

void CreditsRollController::StartCreditRoll(float scrollStopPosition, Engine::Callback<> callback) {
    KillScrollTween();
    StartRoutine(RollOnceLaidOut(scrollStopPosition, std::move(callback)));
}

Engine::Routine CreditsRollController::RollOnceLaidOut(float scrollStopPosition, Engine::Callback<> callback) {
    // The new entries have to be laid out before the content's height is read below.
    co_await Engine::Wait::EndOfFrame();
    DisableLayoutGroup();
    // A view 1000 high, content of 3000 and a stop position of 1 give 4000. At a `scrollSpeed` of
    // 100 that takes 40 seconds; with an ease other than linear, the speed is only the average.
    endPosition = scrollStopPosition * rollRectTransform->Size().y + contentParent->SizeDelta().y;

    const float x = contentParent->AnchoredPosition().x;
    contentParent->SetAnchoredPosition({x, 0});
    scrollTween = Engine::Tweens::MoveAnchored(*contentParent, {x, endPosition}, endPosition / scrollSpeed)
                      .SetEase(scrollEase)
                      .OnComplete(callback);
}

void CreditsRollController::DisableLayoutGroup() const {
    contentSizeFitter->SetEnabled(false);
    for (const auto& entry : creditEntries) entry->SetActiveLayoutGroup(false);
    if (layoutGroup) layoutGroup->SetEnabled(false);
}

float CreditsRollController::GetScrollNormalizeValue() const {
    // Before the first roll there is no distance yet, and the test avoids dividing by zero.
    return endPosition == 0 ? 0 : contentParent->AnchoredPosition().y / endPosition;
}

}  // namespace Kelmor

/*
 * Decides whether a memo paragraph fits the present attempt and conditions, and gives its text,
 * fixed or drawn from a pool.
 */
#include "kelmor/boss_note/BossNoteText.h"

#include "engine/reflect/Type.h"
#include "orvex/localization/TextRandomPoolSO.h"

namespace Kelmor {

void BossNoteText::Describe(Engine::Type<BossNoteText>& type) {
    type.Field("textHelper", &BossNoteText::textHelper)
        .Field("randomText", &BossNoteText::randomText)
        .Field("randomTextPool", &BossNoteText::randomTextPool)
        .Field("condition", &BossNoteText::condition)
        .Field("extraConditionList", &BossNoteText::extraConditionList)
        .ShortForm(&BossNoteText::textHelper);
}

bool BossNoteText::CanShow(bool hasRetry) const {
    // For HasRetry the inner comparison is true, so hasRetry must be true; for HasNoRetry both
    // must be false.
    const bool fitsAttempt =
        condition == ConditionState::AlwaysShown || hasRetry == (condition == ConditionState::HasRetry);
    return fitsAttempt && Orvex::VariableChecker::IsAllConditionMatch(extraConditionList);
}

Orvex::LocTextHelper BossNoteText::GetTextHelper() const {
    // Without a pool the fixed text stands in, but a pool that draws nothing gives a default
    // helper instead.
    if (!randomText || !randomTextPool) return textHelper;
    const Orvex::LocTextHelper* drawn = randomTextPool->GetRandomItem();
    return drawn ? *drawn : Orvex::LocTextHelper();
}

}  // namespace Kelmor

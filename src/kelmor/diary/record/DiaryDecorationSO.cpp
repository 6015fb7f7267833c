/*
 * Describes a kind of sticker as content, makes live stickers from its prefab and tells from which
 * day on it may be used.
 */
#include "kelmor/diary/record/DiaryDecorationSO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/diary/sticker/BaseDecorationEntry.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryDecorationSO);

void DiaryDecorationSO::Describe(Engine::Type<DiaryDecorationSO>& type) {
    type.Base<DatabaseableSO>()
        .Field("stikerSprite", &DiaryDecorationSO::stikerSprite)
        .Field("clickAreaSprite", &DiaryDecorationSO::clickAreaSprite)
        .Required("prefab", &DiaryDecorationSO::prefab)
        .Field("showInDecorationWindow", &DiaryDecorationSO::showInDecorationWindow)
        .Field("overrideSize", &DiaryDecorationSO::overrideSize)
        .Field("size", &DiaryDecorationSO::size)
        .Field("unlockDay", &DiaryDecorationSO::unlockDay)
        .Field("extraConditions", &DiaryDecorationSO::extraConditions);
}

// Gives back an instance that has just been named. SetDecoration has to follow, which hands it the
// kind with its pictures and size.
BaseDecorationEntry& DiaryDecorationSO::CreateDecorationEntry(Engine::Object& parent) const {
    BaseDecorationEntry& entry = prefab.Instantiate(&parent);
    entry.GetObject().SetName(Name());
    return entry;
}

// The day is tested first. With unlockDay 3, day 2 gives false without a look at the conditions,
// and from day 3 on they decide.
bool DiaryDecorationSO::IsUnlocked(int currentDay) const {
    return currentDay >= unlockDay && Orvex::VariableChecker::IsAllConditionMatch(extraConditions);
}

}  // namespace Kelmor

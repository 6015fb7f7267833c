#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "orvex/save_system/database/DatabaseableSO.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Engine {
class Sprite;
}

namespace Kelmor {

class BaseDecorationEntry;

/// One kind of sticker.
class DiaryDecorationSO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<DiaryDecorationSO>& type);

    /// The sticker's own picture where it has no other.
    Engine::Sprite* GetClickAreaSprite() const { return clickAreaSprite ? clickAreaSprite.Get() : stikerSprite.Get(); }
    /// The sticker's object takes the name of its kind.
    BaseDecorationEntry& CreateDecorationEntry(Engine::Object& parent) const;
    bool IsUnlocked(int currentDay) const;

    Engine::Ref<Engine::Sprite> stikerSprite;
    Engine::Ref<Engine::Sprite> clickAreaSprite;
    Engine::Template<BaseDecorationEntry> prefab;
    bool showInDecorationWindow = true;
    bool overrideSize = false;
    Engine::Vec2 size{100, 100};
    int unlockDay = 0;
    std::vector<Orvex::VariableChecker> extraConditions;
};

}  // namespace Kelmor

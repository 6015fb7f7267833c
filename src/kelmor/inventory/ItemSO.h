#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Kelmor {

/// Something that the player can own.
class ItemSO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<ItemSO>& type);

    /// In the current language.
    virtual std::string ItemName() const { return nameLocHelper.Text(); }
    /// The term of its name, for a text that follows the language.
    const std::string& NameTerm() const { return nameLocHelper.GetKey(); }
    Engine::Sprite* GetSprite() const { return itemImage.Get(); }
    /// The tags that show its picture inside a text, at `scaleSize` times the text's size.
    std::string GetIconSpriteText(float scaleSize) const;

protected:
    Orvex::LocTextHelper nameLocHelper;

private:
    void CheckCanBeSaved(Engine::Findings& findings) const;

    Engine::Ref<Engine::Sprite> itemImage;
};

}  // namespace Kelmor

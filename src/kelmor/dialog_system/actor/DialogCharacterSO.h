#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/dialog_system/actor/DialogExpression.h"
#include "kelmor/dialog_system/actor/IDialogCharacter.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

/// A still picture of one expression.
struct DialogCharacterExpression {
    std::string note;
    DialogExpression expression = DialogExpression::Idle;
    Engine::Ref<Engine::Sprite> sprite;
};

/// Gives the database actor of the same name a figure. Content may write just the name.
class DialogCharacterSO : public Engine::Asset, public IDialogCharacter {
public:
    static void Describe(Engine::Type<DialogCharacterSO>& type);

    /// The outfit's own figure, or else the usual one.
    Engine::RigDefinition* GetCharacterSkeleton(DialogSkin skin) const override;
    const std::string& GetCharacterId() const override { return characterName; }
    const std::string& GetCharacterName() const override { return characterName; }
    void SetCharacterName(std::string name) { characterName = std::move(name); }

private:
    std::string characterName;
    Engine::Ref<Engine::RigDefinition> dialogueSkeletonDataAsset;
    std::vector<Orvex::Pair<DialogSkin, Engine::Ref<Engine::RigDefinition>>> customSkinSkeletonDataAssetPairList;
};

}  // namespace Kelmor

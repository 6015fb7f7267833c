/*
 * Registers a character asset with reflection and resolves which figure it shows for an outfit,
 * reading the pair list on each call.
 */
#include "kelmor/dialog_system/actor/DialogCharacterSO.h"

#include "engine/reflect/Type.h"
#include "engine/rig/RigDefinition.h"

namespace Kelmor {

ENGINE_REGISTER(DialogCharacterSO);

void DialogCharacterSO::Describe(Engine::Type<DialogCharacterSO>& type) {
    type.Required("characterName", &DialogCharacterSO::characterName)
        .Field("dialogueSkeletonDataAsset", &DialogCharacterSO::dialogueSkeletonDataAsset)
        .Field("customSkinSkeletonDataAssetPairList", &DialogCharacterSO::customSkinSkeletonDataAssetPairList)
        .ShortForm(&DialogCharacterSO::characterName);
}

Engine::RigDefinition* DialogCharacterSO::GetCharacterSkeleton(DialogSkin skin) const {
    for (const auto& [outfit, skeleton] : customSkinSkeletonDataAssetPairList) {
        // A pair whose figure is unset is passed over, so a later pair for the same outfit can
        // still match.
        if (outfit == skin && skeleton) return skeleton.Get();
    }
    return dialogueSkeletonDataAsset.Get();
}

}  // namespace Kelmor

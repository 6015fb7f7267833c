/*
 * Resolves a scene record to the file that suits the present screen, and checks that the files it
 * names exist. The path is worked out afresh on each call, so it can differ between loading and
 * unloading if the screen changes shape; code that unloads must remember the name it loaded.
 */
#include "orvex/scene_management/GameSceneDataSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace Orvex {

using Engine::Screen;
using Engine::Service;

ENGINE_REGISTER(GameSceneDataSO);

void GameSceneAspectRatio::Describe(Engine::Type<GameSceneAspectRatio>& type) {
    type.Base<AspectRatioConfig>()
        .Required("assetName", &GameSceneAspectRatio::assetName)
        .Field("mobileOnly", &GameSceneAspectRatio::mobileOnly);
}

// A variant with mobileOnly set fits no desktop screen, whatever the ratio. The base test is named
// in full so that the call does not come back to this override.
bool GameSceneAspectRatio::IsSameAspectRatio(float otherAspect) const {
    return (!mobileOnly || Service<Screen>().IsMobile()) && AspectRatioConfig::IsSameAspectRatio(otherAspect);
}

void GameSceneDataSO::Describe(Engine::Type<GameSceneDataSO>& type) {
    using Self = GameSceneDataSO;
    type.Base<DatabaseableSO>()
        .Field("sceneType", &Self::sceneType)
        .Required("assetName", &Self::assetName)
        .Field("overrideSceneReferenceList", &Self::overrideSceneReferenceList)
        .Field("musicTrack", &Self::musicTrack)
        .Field("isContinuePreviousMusic", &Self::isContinuePreviousMusic)
        .Field("isUnloadAssetOnLeave", &Self::isUnloadAssetOnLeave)
        .Rule(&Self::CheckScenesExist);
}

const std::string& GameSceneDataSO::AssetPath() const {
    const GameSceneAspectRatio* variant = GetOverrideSceneReference();
    return variant ? variant->assetName : assetName;
}

const GameSceneAspectRatio* GameSceneDataSO::GetOverrideSceneReference() const {
    const float ratio = AspectRatioConfig::CalculateAspectRatio(Service<Screen>().Size());
    for (const GameSceneAspectRatio& variant : overrideSceneReferenceList) {
        // List order decides between variants that both fit. The pointer leads into the list, so
        // it holds only while the list is unchanged.
        if (variant.IsSameAspectRatio(ratio)) return &variant;
    }
    return nullptr;
}

void GameSceneDataSO::CheckScenesExist(Engine::Findings& findings) const {
    const auto check = [&findings](const std::string& scene, std::string_view field) {
        // Empty names are passed over, so they are not reported as unknown scenes.
        if (!scene.empty() && !Engine::Scenes::Exists(scene)) findings.Error("unknown scene '" + scene + "'", field);
    };
    check(assetName, "assetName");
    for (const auto& variant : overrideSceneReferenceList) check(variant.assetName, "overrideSceneReferenceList");
}

}  // namespace Orvex

#pragma once

#include <string>
#include <vector>

#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Engine {
class AudioClip;
}

namespace Orvex {

/// A scene to load in place of a record's own on screens of some shape.
struct GameSceneAspectRatio : AspectRatioConfig {
    static void Describe(Engine::Type<GameSceneAspectRatio>& type);

    bool IsSameAspectRatio(float otherAspect) const override;

    std::string assetName;
    bool mobileOnly = false;
};

/// A scene as the scene loader is asked for it: its kind, its file and its music.
class GameSceneDataSO : public DatabaseableSO {
public:
    enum class SceneType {
        Location,
        Menu,
        Initialisation,
        PersistentManagers,
        Gameplay,
        Diary,
        Sandbox,
        Cutscene,
        Credits
    };

    static void Describe(Engine::Type<GameSceneDataSO>& type);

    /// The scene to load on the screen as it is now.
    virtual const std::string& AssetPath() const;
    /// The first variant that fits the screen, or none.
    const GameSceneAspectRatio* GetOverrideSceneReference() const;

    SceneType sceneType = SceneType::Location;
    /// The scene's file under scenes/, when no variant fits.
    std::string assetName;
    std::vector<GameSceneAspectRatio> overrideSceneReferenceList;
    Engine::Ref<Engine::AudioClip> musicTrack;
    /// The music goes on from where that track was left.
    bool isContinuePreviousMusic = false;
    /// Pictures that nothing shows any more are released once the scene is unloaded.
    bool isUnloadAssetOnLeave = false;

private:
    void CheckScenesExist(Engine::Findings& findings) const;
};

}  // namespace Orvex

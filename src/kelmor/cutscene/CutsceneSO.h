#pragma once

#include <string>
#include <vector>

#include "engine/localization/Term.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/scene_management/GameSceneDataSO.h"

namespace Engine {
class Sprite;
class VideoClip;
}  // namespace Engine

namespace Kelmor {

class CutsceneBaseEntry;

/// One page of a cutscene. Content may write "[image, term]".
struct CutsceneData {
    static void Describe(Engine::Type<CutsceneData>& type);

    const std::string& Text() const { return locTextKey.Translate(); }

    Engine::Ref<Engine::Sprite> image;
    Engine::Term locTextKey;
};

/// One subtitle of a film. Times are in seconds of the film.
struct CutsceneSubtitleData {
    static void Describe(Engine::Type<CutsceneSubtitleData>& type);

    bool IsActive() const;

    float startTime = 0;
    float endTime = 0;
    float fadeInTime = 0.5f;
    Engine::Ease fadeInEase = Engine::Ease::Linear;
    float fadeOutTime = 0.5f;
    Engine::Ease fadeOutEase = Engine::Ease::Linear;
    Orvex::LocTextHelper leftSubtitle;
    Orvex::LocTextHelper rightSubtitle;
    Orvex::LocTextHelper centerSubtitle;
    bool alwaysShown = true;
    /// A language's name. Counts only without `alwaysShown`.
    std::string disableOnLanguage;
};

/// A cutscene, which is loaded as a scene of its own.
class CutsceneSO : public Orvex::GameSceneDataSO {
public:
    /// Decides only where its entry is placed.
    enum class Type { Fullscreen, Book, TV, Object, Video };

    static void Describe(Engine::Type<CutsceneSO>& type);

    /// Sends the pictures of all its pages to the graphics device, so that turning to one decodes nothing.
    void PreparePictures() const;

    Type cutsceneType = Type::Fullscreen;
    Engine::Template<CutsceneBaseEntry> cutscenePrefab;
    std::vector<CutsceneData> cutsceneDataList;
    Engine::Ref<Engine::VideoClip> videoClip;
    std::vector<CutsceneSubtitleData> subtitleDataList;

private:
    void CheckFitsEntry(Engine::Findings& findings) const;
};

}  // namespace Kelmor

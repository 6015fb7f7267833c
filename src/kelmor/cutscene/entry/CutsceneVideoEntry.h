#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Ease.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class AudioSource;
class Image;
class RenderTexture;
class VideoPlayer;
}  // namespace Engine

namespace Orvex {
class CanvasFadeController;
}

namespace Kelmor {

struct CutsceneSubtitleData;

/// A film, with timed subtitles on the left, on the right and in the centre. A subtitle that is over fades out as a
/// copy, so that the next can fade in at the same time.
class CutsceneVideoEntry : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneVideoEntry>& type);

    void ForceFinishCutscene() override;
    void PauseCutscene() override;
    void ResumeCutscene() override;
    void CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPlayCutscene() override;
    void OnVideoEnded();

    bool UseExtraShadow() const;
    void ApplyShadows();

    Engine::Routine ShowSubtitles();
    Engine::Routine ShowSubtitle(const CutsceneSubtitleData* subtitle);
    void SetTexts(const CutsceneSubtitleData& subtitle);
    void FadeTexts(float alpha, float duration, Engine::Ease ease);
    void CrossFadeOut(float duration, Engine::Ease ease);

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::AudioSource> audioSource;  // Beside the film's own sound.
    Engine::Ref<Engine::RenderTexture> renderTexture;
    bool autoClose = true;
    Engine::WiredEvent onPlayCutscene;
    Engine::WiredEvent onFinishCutscene;

    Engine::Ref<Orvex::CanvasFadeController> parentSubtitle;
    float subtitleParentFadeDuration = 0.5f;  // seconds
    Engine::Ref<Engine::Text> leftSubtitleText, rightSubtitleText, centerSubtitleText;
    Engine::Ref<Engine::Text> leftCrossFadeText, rightCrossFadeText, centerCrossFadeText;  // Made at first use.

    /// The languages whose side texts get a picture behind them in place of their own shadow.
    std::vector<std::string> languageExtraWithShadow;
    Engine::Ref<Engine::Image> leftExtraShadow, rightExtraShadow, crossLeftExtraShadow, crossRightExtraShadow;

    bool hasEnded = false;
};

}  // namespace Kelmor

#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Kelmor {

/// Blocks of text that scroll upwards, one for each page, over pictures that fade into one another.
class CutsceneTextScrollEntry : public CutsceneBaseEntry {
public:
    /// One block. At position 0 its container hangs just below its parent, through which it then rises.
    class TextScroll {
    public:
        static void Describe(Engine::Type<TextScroll>& type);

        void SetText(std::string_view text) const;
        void InstantSetPosition(float y) const;
        /// Back to position 0, hidden for a moment.
        Engine::Routine SetPosition() const;
        /// Returns the seconds that it will take.
        float PlayScrollTween(float minDuration, float lineScrollDuration, Engine::Ease scrollEase);

        float GetScrollHeight() const;
        float GetScrollPosition() const;
        bool IsScrolling() const { return textScrollTween.IsActive(); }

        Engine::WiredEvent onScrollingTextPrepare;

    private:
        int LineCount() const;

        Engine::Ref<Engine::Transform> textContainer;
        Engine::Ref<Engine::Text> cutsceneText;
        Engine::WiredEvent onScrollingTextStart;
        Engine::Tween textScrollTween;
    };

    static void Describe(Engine::Type<CutsceneTextScrollEntry>& type);

    void ForceFinishCutscene() override;
    void DoFade(float target, float duration, Engine::Callback<> onComplete) override;
    void CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const override;

private:
    void OnPlayCutscene() override;

    Engine::Routine Play();
    Engine::Routine ScrollPages();
    static Engine::Routine Prepare(const TextScroll* block);
    bool HasMadeRoom(const TextScroll& block) const;
    void CrossFadeTo(const Engine::Ref<Engine::Sprite>& picture);
    void Finish();

    Engine::Ref<Engine::Image> cutsceneImage;
    Engine::Ref<Engine::Image> crossFadeImage;
    Engine::Ref<Engine::Image> blackScreen;
    Engine::Ref<Engine::Text> cutsceneText;  // What `DoFade` fades.
    std::vector<TextScroll> textScrolls;

    /// How far a block's last line has risen when the next block starts.
    float endScrollPositionOffsetBeforeNext = 0;
    Engine::Ease scrollEase = Engine::Ease::Linear;
    // Seconds.
    float lineScrollDuration = 0.5f;
    float minScrollDuration = 5;
    float crossFadeDuration = 0.5f;
    float fadeDuration = 0.5f;
    float delayBeforeStart = 0.5f;
    float delayAfterEnd = 0.5f;
    bool autoCloseCutscene = false;

    Engine::WiredEvent onStartCutscene;
    Engine::WiredEvent onFinishCutscene;
};

}  // namespace Kelmor

/*
 * Holds what a bulletin is wired with and the two flags by which presses and pauses steer its
 * routine. The opening's list may be empty, in which case the news starts at once.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/localization/Term.h"
#include "engine/reflect/WiredEvent.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Button;
class Image;
class Rig;
}  // namespace Engine

namespace Kelmor {

/// One shot of a bulletin's opening.
struct CutsceneTVAnimation {
    static void Describe(Engine::Type<CutsceneTVAnimation>& type);

    const std::string& SubtitleText() const { return locTextKey.Translate(); }

    std::string animationName;
    // How long the shot is held, whatever the length of its animation.
    float duration = 0;  // seconds
    Engine::Term locTextKey;
    Engine::WiredEvent OnPlayAnimation;
};

/// A television bulletin: the presenter's opening runs by itself, and then each page is an item that waits for a press.
class CutsceneTVEntry : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneTVEntry>& type);

    void ForceFinishCutscene() override { CloseCutscene(); }
    void PauseCutscene() override;
    void ResumeCutscene() override;

private:
    void OnStarted() override;
    void OnPlayCutscene() override;

    Engine::Routine Broadcast();
    void ShowSubtitle(std::string_view text);
    void ShowNews(const CutsceneData& item);
    void Proceed();

    Engine::Ref<Engine::Image> thumbnailNewsImage;
    Engine::Ref<Engine::Text> newsText;
    // May be left unset, and then a press goes straight to the next item.
    Engine::Ref<Engine::Typewriter> newsTypewriterEffect;
    Engine::Ref<Engine::Text> subtitleText;
    Engine::Ref<Engine::Typewriter> subtitleTypewriterEffect;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Object> continueIndicator;
    Engine::Ref<Engine::Rig> skeletonGraphic;
    std::string mainAnimation;
    std::vector<CutsceneTVAnimation> introAnimationSettings;
    Engine::WiredEvent OnNewsStart;

    // Set by a press and cleared when an item is shown, so that one press does not carry over to
    // the next item.
    bool proceedToNextText = false;
    // Keeps the item in view even after a press.
    bool isPaused = false;
};

}  // namespace Kelmor

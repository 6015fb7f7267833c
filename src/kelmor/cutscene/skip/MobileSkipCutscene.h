#pragma once

#include "kelmor/cutscene/skip/BaseSkipCutscene.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Button;
}

namespace Kelmor {

class PromptWindow;

/// A button that skips a cutscene once the player has confirmed it. Game time stands still during the question.
class MobileSkipCutscene : public BaseSkipCutscene {
public:
    static void Describe(Engine::Type<MobileSkipCutscene>& type);

    /// Without an entry, a skip only raises `onSkipEvent`.
    void Enable(Engine::Ref<CutsceneBaseEntry> entry);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OpenPrompt();
    Engine::Routine ResumeIfLeftUnanswered();
    void Skip();
    void Resume();
    void RestoreTime();

    bool autoInitialize = false;
    Engine::Ref<Engine::Object> mobileSkipCanvas;
    Engine::Ref<PromptWindow> skipPromptWindow;
    Engine::Ref<Engine::Button> skipButton;
    Orvex::LocTextHelper skipBodyText{"UI/Skip"};

    bool isAsking = false;
};

}  // namespace Kelmor

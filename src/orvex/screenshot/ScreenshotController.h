#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Orvex {

class IAnimation;

/// The button that saves the screen, without the interface and the cursor, as a JPEG in the player's pictures folder.
class ScreenshotController : public Engine::Component {
public:
    static void Describe(Engine::Type<ScreenshotController>& type);

    /// Ignored while a capture runs. The picture is only saved: the engine has no clipboard for pictures.
    void ScreenshotAndCopyClipboard();

    static std::filesystem::path GetFolderPath();
    /// As the notice gives it: from the pictures folder on.
    static std::string GetFolderShortPath();
    /// Named after the time, and numbered if that name is taken.
    std::filesystem::path GetScreenshotPath() const;

protected:
    void OnCreated() override;

private:
    Engine::Routine CapturedScreenshot();
    void SetHiddenUI(bool isHidden) const;
    void ShowNotification() const;
    void CheckName(Engine::Findings& findings) const;

    std::string screenshotName = "Screenshot";
    bool resizeScreenshot = false;
    int maxImageSize = 1920;  // pixels
    bool hideCursorDuringScreenshot = true;
    bool hideButtonOnAwake = true;
    Engine::Ref<Engine::Button> screenshotButton;
    std::vector<Engine::Ref<Engine::CanvasGroup>> uiToHideDuringScreenshot;  // Left fully opaque afterwards.
    Engine::Ref<Engine::Object> flashEffect;
    float flashDuration = 0.35f;  // seconds
    Engine::Ref<Engine::Text> notificationText;
    LocTextHelper notificationTextHelper{"Prompt/Screenshot Saved Prompt"};
    Engine::Ref<IAnimation> notificationTween;

    Engine::RoutineHandle capture;
};

}  // namespace Orvex

/*
 * Runs a screenshot from the button press to the notice on screen. The press starts one routine,
 * which clears what the last capture left showing, hides the chosen interface, takes the picture
 * at the end of the frame, and brings the interface back before the flash. After that the picture
 * is shrunk, if asked for, and saved under a name built from the time; the notice appears only if
 * the save succeeded. The routine's handle doubles as the lock against a second capture.
 */
#include "orvex/screenshot/ScreenshotController.h"

#include <fmt/format.h>

#include "engine/platform/Paths.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/screenshot/ImageUtils.h"
#include "orvex/ui/IAnimation.h"
#include "orvex/ui/cursor/CursorController.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/Utils.h"

namespace Orvex {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

// Shared by the real path and the path in the notice, so that the two cannot disagree.
std::string FolderName() {
    return fmt::format("{} Screenshots", Product::Name());
}

}  // namespace

ENGINE_REGISTER(ScreenshotController);

void ScreenshotController::Describe(Type<ScreenshotController>& type) {
    using Self = ScreenshotController;
    type.Field("screenshotName", &Self::screenshotName)
        .Field("resizeScreenshot", &Self::resizeScreenshot)
        .Field("maxImageSize", &Self::maxImageSize)
        .Field("hideCursorDuringScreenshot", &Self::hideCursorDuringScreenshot)
        .Field("hideButtonOnAwake", &Self::hideButtonOnAwake)
        .Required("screenshotButton", &Self::screenshotButton)
        .Field("uiToHideDuringScreenshot", &Self::uiToHideDuringScreenshot)
        .Field("flashEffect", &Self::flashEffect)
        .Field("flashDuration", &Self::flashDuration)
        .Required("notificationText", &Self::notificationText)
        .Field("notificationTextHelper", &Self::notificationTextHelper)
        .Required("notificationTween", &Self::notificationTween)
        .Rule(&Self::CheckName);
}

void ScreenshotController::ScreenshotAndCopyClipboard() {
    if (!capture) capture = StartRoutine(CapturedScreenshot());
}

fs::path ScreenshotController::GetFolderPath() {
    return Paths::PicturesFolder() / FolderName();
}

std::string ScreenshotController::GetFolderShortPath() {
    return "/" + FolderName();
}

fs::path ScreenshotController::GetScreenshotPath() const {
    // The name becomes part of a file name, so it is tested here as well as by the content rule,
    // and a bad one throws.
    if (!SaveManager::IsPlainName(screenshotName)) {
        throw std::invalid_argument(fmt::format("'{}' cannot name a screenshot", screenshotName));
    }
    const std::string stem = screenshotName + "_" + Utils::GetTimeNow("yyyy-MM-dd_HH-mm-ss");
    fs::path path = GetFolderPath() / (stem + ".jpg");
    // With an error code, exists() does not throw. If the test itself fails it gives false, the
    // loop ends, and the save is left to meet the trouble and log it.
    std::error_code leftToTheWrite;
    // Captures within one second share a stem: the first takes stem.jpg, the second stem_2.jpg,
    // the third stem_3.jpg.
    for (int number = 2; fs::exists(path, leftToTheWrite); ++number) {
        path.replace_filename(fmt::format("{}_{}.jpg", stem, number));
    }
    return path;
}

void ScreenshotController::OnCreated() {
    screenshotButton->onClick.AddListener({this, &ScreenshotController::ScreenshotAndCopyClipboard});
    // The listener is attached first and stays on the hidden button, so showing the button later
    // is enough to make it work.
    if (hideButtonOnAwake) screenshotButton->GetObject().SetActive(false);
}

Routine ScreenshotController::CapturedScreenshot() {
    // Nothing of the last capture may be in this picture.
    if (flashEffect) flashEffect->SetActive(false);
    notificationTween->ForceFinishAnimation();

    // Lives in the routine's own frame, which lasts across the waits, so the lambda below can fill
    // it by reference.
    Bitmap picture;
    SetHiddenUI(true);
    co_await ImageUtils::CaptureScreenRoutine({this, [&picture](const Bitmap& screen) { picture = screen; }});
    SetHiddenUI(false);

    // The flash comes after the capture, so that it cannot be in the picture, and saving waits
    // until it is over.
    if (flashEffect) {
        flashEffect->SetActive(true);
        co_await Wait::Seconds(flashDuration);
        flashEffect->SetActive(false);
    }
    if (resizeScreenshot) picture = ImageUtils::ResizeTexture(picture, maxImageSize);
    if (ImageUtils::SaveTextureAsJpg(picture, GetScreenshotPath())) ShowNotification();
}

void ScreenshotController::SetHiddenUI(bool isHidden) const {
    for (const auto& group : uiToHideDuringScreenshot) group->SetAlpha(isHidden ? 0 : 1);
    // Restoring shows the cursor whatever its state was before; the switch decides only whether it
    // gets hidden.
    if (!isHidden || hideCursorDuringScreenshot) CursorController::SetCursorVisible(!isHidden);
}

void ScreenshotController::ShowNotification() const {
    const std::string notice = notificationTextHelper.Text();
    // An empty notice falls back to the bare path.
    notificationText->SetText(notice.empty() ? GetFolderShortPath()
                                             : TextUtils::Replace(notice, "{PATH}", GetFolderShortPath()));
    notificationTween->PlayAnimation();
}

void ScreenshotController::CheckName(Findings& findings) const {
    // The same test as in GetScreenshotPath(), so a name that passes here does not throw there.
    if (!SaveManager::IsPlainName(screenshotName)) findings.Error("screenshotName must be a plain file name");
}

}  // namespace Orvex

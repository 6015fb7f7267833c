/*
 * Captures the screen as a bitmap, scales it down and writes it as a JPEG. The steps do not call
 * each other, so the caller chains them; only the capture is a routine, since it has to wait for
 * the frame to end.
 */
#include "orvex/screenshot/ImageUtils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex::ImageUtils {
namespace {

using namespace Engine;

constexpr int JPEG_QUALITY = 90;  // Lower, and the edges of lettering ring.

}  // namespace

Routine CaptureScreenRoutine(Callback<const Bitmap&> callback) {
    co_await Wait::EndOfFrame();
    // The callback gets the picture by reference, and must copy it to keep it past this call.
    callback(Service<Renderer>().Capture());
}

Bitmap ResizeTexture(const Bitmap& original, int maxImageSize) {
    const int longerSide = std::max(original.Size().x, original.Size().y);
    if (longerSide <= maxImageSize) return original;
    // Integer division rounds down: 2560 by 1440 with a limit of 1920 gives 1920 by 1080. The
    // minimum of 1 keeps a very thin picture from losing a side, as 4000 by 1 would otherwise get
    // a height of 0.
    const auto shrink = [=](int side) { return std::max(side * maxImageSize / longerSide, 1); };
    return original.Resized({shrink(original.Size().x), shrink(original.Size().y)});
}

bool SaveTextureAsJpg(const Bitmap& texture, const std::filesystem::path& filePath) {
    const auto fail = [](std::string_view message) {
        DebugManager::LogError(message);
        return false;
    };
    if (texture.Pixels().empty()) return fail("Texture is null. Cannot save file.");
    if (filePath.empty()) return fail("File path is null or empty. Cannot save file.");
    try {
        // A failure here throws std::filesystem::filesystem_error, which is a std::runtime_error
        // and so ends in the catch below.
        std::filesystem::create_directories(filePath.parent_path());
        texture.SaveJpeg(filePath, JPEG_QUALITY);
    } catch (const std::runtime_error& error) {
        return fail(fmt::format("An error occurred while saving the file: {}", error.what()));
    }
    DebugManager::Log("Successfully saved texture to: " + filePath.string());
    return true;
}

}  // namespace Orvex::ImageUtils

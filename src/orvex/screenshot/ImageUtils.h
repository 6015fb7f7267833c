#pragma once

#include <filesystem>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"

/// Pictures of the screen: taking, shrinking and saving them.
namespace Orvex::ImageUtils {

/// Waits for the end of the frame, and hands over what the screen shows then.
Engine::Routine CaptureScreenRoutine(Engine::Callback<const Engine::Bitmap&> callback);

/// Shrunk, keeping its shape, until neither side exceeds `maxImageSize`. A smaller picture stays as it is.
Engine::Bitmap ResizeTexture(const Engine::Bitmap& original, int maxImageSize);

/// Creates missing folders, and replaces a file that is there. A failure is logged, and gives false.
bool SaveTextureAsJpg(const Engine::Bitmap& texture, const std::filesystem::path& filePath);

}  // namespace Orvex::ImageUtils

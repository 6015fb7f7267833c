#pragma once

#include <filesystem>

#include "engine/content/Asset.h"

namespace Engine {

/// A cooked film, named by its path under video/. It is not opened until a player prepares it.
class VideoClip : public Asset {
public:
    static void Describe(Type<VideoClip>& type);
    explicit VideoClip(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace Engine

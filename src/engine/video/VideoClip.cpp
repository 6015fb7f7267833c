/*
 * Registers the clip type with a loader that turns a name such as "intro" into video/intro.ogv,
 * and gives null when no such file is located.
 */
#include "engine/video/VideoClip.h"

#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(VideoClip);

void VideoClip::Describe(Type<VideoClip>& type) {
    type.LoadedBy([](const std::string& name) -> std::unique_ptr<Asset> {
        const auto path = Files().Locate("video/" + name + ".ogv");
        return path ? std::make_unique<VideoClip>(*path) : nullptr;
    });
}

}  // namespace Engine

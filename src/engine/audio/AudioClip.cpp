/*
 * Finds a clip's Ogg file by asset name and reads its length and rate, leaving the decoding to the
 * voices that play it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/device/VorbisReader.h"
#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"

namespace Engine {
namespace {

// The name "music/title" leads to "sound/music/title.ogg". A missing file gives null, while one
// that cannot be read throws an error that names it.
std::unique_ptr<Asset> LoadClip(const std::string& name) {
    const std::string file = "sound/" + name + ".ogg";
    const auto path = Files().Locate(file);
    try {
        return path ? std::make_unique<AudioClip>(*path) : nullptr;
    } catch (const std::runtime_error& error) {
        throw ContentError(SourceLocation(file), error.what());
    }
}

}  // namespace

ENGINE_REGISTER(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) {
    type.LoadedBy(&LoadClip);
}

AudioClip::AudioClip(std::filesystem::path file) : file(std::move(file)) {
    // The parameter of the same name has been moved from, hence `this->file`.
    const VorbisReader reader(this->file);
    sampleCount = reader.SampleCount();
    sampleRate = reader.SampleRate();
}

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class RenderTexture;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Orvex {

/// Plays the film that draws visitors to an idle stand.
class TrailerController : public Engine::Component {
public:
    static void Describe(Engine::Type<TrailerController>& type);

    bool HasTrailer() const { return static_cast<bool>(videoClip); }
    /// Nothing happens without a trailer. The last picture stays up after the end, until `StopTrailer`.
    void PlayTrailer(Engine::Callback<> onEnded);
    void StopTrailer();

    bool isPlayingTrailer = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnVideoEnded();
    void StopPlayback() const;

    Engine::Ref<Engine::Object> parent;            // Shown while it plays.
    Engine::Ref<Engine::AudioSource> audioSource;  // Heard along with the film's own track.
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::VideoClip> videoClip;

    Engine::Callback<> onVideoEnded;
};

}  // namespace Orvex

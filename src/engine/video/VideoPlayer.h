#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class MixerGroup;
class RenderTexture;

/// Plays a clip in real time: its pictures into a render texture, its sound into a mixer group. Pictures are decoded
/// only when the screen is drawn. Disabling it stops it.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    VideoClip* Clip() const { return clip.Get(); }
    /// Stops what is playing.
    void SetClip(VideoClip* newClip);

    /// Goes on after a pause; otherwise starts the clip, at the next update.
    void Play();
    void Pause();
    /// Closes the clip. The last picture stays in the texture.
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    /// Whether the clip is open: from the update after `Play` until `Stop` or an error, and so also after its end.
    bool IsPrepared() const { return film != nullptr; }
    /// In seconds from the start of the clip.
    double CurrentTime() const;
    /// Whether the clip's sound is going out: it has some, and it plays.
    bool IsSounding() const;
    MixerGroup* Output() const { return output.Get(); }

    Event<> onEnded;
    /// There is no clip, or it cannot be played. The player has logged the message and stopped.
    Event<const std::string&> onError;

private:
    class Film;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void Prepare();
    void ShowPicture();
    void Fail(const std::string& message);

    Ref<VideoClip> clip;
    Ref<RenderTexture> target;
    Ref<MixerGroup> output;

    std::unique_ptr<Film> film;
    bool isPlaying = false;
};

}  // namespace Engine

/*
 * Plays a clip in two separate steps: an update moves the film's clock on, and the renderer's
 * before-draw event decodes and uploads the picture for that time. The open film is kept apart
 * from isPlaying, so isPlaying without a film means that the next update has to open the clip. A
 * std::runtime_error from opening or decoding ends in Fail, which closes the film before it tells
 * anyone.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/TheoraReader.h"

namespace Engine {

/// An open clip, and how far it has played.
class VideoPlayer::Film {
public:
    // Counting uses up a stream, so a second, temporary reader does it and `pictures` stays at the
    // start. `pictures` must stay declared above `length`, which needs its frame rate: 250 frames
    // at 25 a second give 10 seconds.
    Film(const VideoClip& clip, const MixerGroup* output)
        : pictures(clip.File()), length(TheoraReader(clip.File()).CountFrames() / pictures.FrameRate()) {
        if (!pictures.HasSound()) return;
        const AudioClip sound(clip.File());
        sampleRate = sound.SampleRate();
        voice = Service<Audio>().Play(sound, {.output = output});
    }
    ~Film() {
        if (voice) Service<Audio>().Stop(voice);
    }

    double CurrentTime() const { return time; }
    bool HasEnded() const { return time >= length; }
    bool HasSound() const { return static_cast<bool>(voice); }

    void SetPaused(bool paused) {
        if (voice) voice->settings.paused = paused;
    }

    /// The sound keeps the time for as long as there is any, so that the pictures cannot drift from it.
    void Advance(float seconds) {
        // A voice position of 88200 at a rate of 44100 gives 2 seconds, and the inner max keeps
        // the time from running backwards. Without a voice the passed seconds are added up. The
        // cap at `length` is what HasEnded compares with.
        time = std::min(voice ? std::max(time, voice->Position() / sampleRate) : time + seconds, length);
    }

    void DrawInto(RenderTexture& target) {
        // The cast rounds down to the frame on show: 1.99 seconds at 25 a second is 49.75, so
        // frame 49. Without a new picture the copy and the upload are skipped.
        if (!pictures.DecodeTo(static_cast<int>(time * pictures.FrameRate()))) return;
        pictures.CopyPicture(rgba);
        target.SetSize(pictures.Size());
        target.GetTexture().Update({0, 0}, pictures.Size(), rgba);
    }

private:
    TheoraReader pictures;
    double length;
    double time = 0;
    std::vector<std::uint8_t> rgba;
    Ref<Voice> voice;
    double sampleRate = 1;
};

ENGINE_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Required("target", &VideoPlayer::target)
        .Field("output", &VideoPlayer::output)
        .Action("Play", &VideoPlayer::Play)
        .Action("Pause", &VideoPlayer::Pause)
        .Action("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(VideoClip* newClip) {
    Stop();
    clip = newClip;
}

void VideoPlayer::Play() {
    // A film at its end is closed here, so that the next update opens it again from the start.
    // Stop clears isPlaying, which is why the flag is set last.
    if (film && film->HasEnded()) Stop();
    if (film) film->SetPaused(false);
    isPlaying = true;
}

void VideoPlayer::Pause() {
    if (film) film->SetPaused(true);
    isPlaying = false;
}

void VideoPlayer::Stop() {
    // Destroying the film also stops its voice.
    film = nullptr;
    isPlaying = false;
}

double VideoPlayer::CurrentTime() const {
    return film ? film->CurrentTime() : 0;
}

bool VideoPlayer::IsSounding() const {
    return isPlaying && film && film->HasSound();
}

void VideoPlayer::OnEnabled() {
    Service<Renderer>().onBeforeDraw.Add({this, &VideoPlayer::ShowPicture});
}

void VideoPlayer::OnDisabled() {
    Service<Renderer>().onBeforeDraw.Remove({this, &VideoPlayer::ShowPicture});
    Stop();
}

void VideoPlayer::OnUpdate() {
    if (!isPlaying) return;
    if (!film) return Prepare();
    film->Advance(Time::UnscaledDelta());
    if (!film->HasEnded()) return;
    // Pausing keeps the film open at its end. It comes before the event, so that a listener which
    // calls Play or SetClip is not undone afterwards.
    Pause();
    onEnded.Raise();
}

void VideoPlayer::Prepare() {
    if (!clip) return Fail("there is no video to play");
    try {
        // If the constructor throws, nothing is assigned and `film` stays null.
        film = std::make_unique<Film>(*clip, output.Get());
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::ShowPicture() {
    try {
        // This runs while paused too; the time then stands still.
        if (film && target) film->DrawInto(*target);
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Fail(const std::string& message) {
    // Stopping first lets a listener of onError start another clip without having it closed again.
    Stop();
    Log::Error(message, this);
    onError.Raise(message);
}

}  // namespace Engine

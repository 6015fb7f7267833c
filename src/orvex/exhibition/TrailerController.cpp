/*
 * Shows and plays a clip with a second audio source beside it, and calls back when the video
 * player reports the end. PlayTrailer sets isPlayingTrailer and StopTrailer clears it, while
 * ExpoManager also clears it directly ahead of its fade.
 */
#include "orvex/exhibition/TrailerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

namespace Orvex {

ENGINE_REGISTER(TrailerController);

void TrailerController::Describe(Engine::Type<TrailerController>& type) {
    type.Required("parent", &TrailerController::parent)
        .Required("audioSource", &TrailerController::audioSource)
        .Required("videoPlayer", &TrailerController::videoPlayer)
        .Required("renderTexture", &TrailerController::renderTexture)
        .Field("videoClip", &TrailerController::videoClip);
}

void TrailerController::PlayTrailer(Engine::Callback<> onEnded) {
    // The callback is dropped too, so the caller hears of no end.
    if (!HasTrailer()) return;
    videoPlayer->SetClip(videoClip.Get());
    renderTexture->Release();
    isPlayingTrailer = true;
    parent->SetActive(true);
    videoPlayer->Play();
    audioSource->Play();
    onVideoEnded = std::move(onEnded);
}

void TrailerController::StopTrailer() {
    isPlayingTrailer = false;
    parent->SetActive(false);
    StopPlayback();
}

void TrailerController::OnCreated() {
    videoPlayer->onEnded.Add({this, &TrailerController::OnVideoEnded});
}

void TrailerController::OnDestroyed() {
    if (videoPlayer) videoPlayer->onEnded.RemoveAllOf(this);
}

// The flag and the picture are left as they are: ExpoManager's ResetTimer, called back here, fades
// to the title only if isPlayingTrailer is still true.
void TrailerController::OnVideoEnded() {
    StopPlayback();
    onVideoEnded();
}

void TrailerController::StopPlayback() const {
    videoPlayer->Stop();
    audioSource->Stop();
}

}  // namespace Orvex

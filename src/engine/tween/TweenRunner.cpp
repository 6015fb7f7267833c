/*
 * Owns the playbacks and advances them in the frame's tween phase. During that pass the list may
 * grow or have entries taken out, so places are kept until the sweep at the end.
 */
#include "engine/tween/TweenRunner.h"

#include <ranges>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

TweenRunner::TweenRunner() {
    App().During(FramePhase::Tweens).Add({this, &TweenRunner::Update});
}

Playback* TweenRunner::Add(std::unique_ptr<Playback> playback) {
    return playbacks.emplace_back(std::move(playback)).get();
}

std::unique_ptr<Playback> TweenRunner::Release(const Playback& playback) {
    for (std::unique_ptr<Playback>& held : std::views::reverse(playbacks)) {
        // Leaves an empty slot, so that a loop over the indices neither skips nor repeats a
        // playback.
        if (held.get() == &playback) return std::move(held);
    }
    return nullptr;
}

void TweenRunner::Update() {
    // A tween that a callback starts here waits for the next frame.
    for (size_t i = 0, count = playbacks.size(); i < count; ++i) {
        // Looked up by index each time, because a callback that adds a tween may move the list's
        // storage.
        Playback* playback = playbacks[i].get();
        if (!playback) continue;
        Log::Guard(dynamic_cast<const LogContext*>(playback->target.Get()),
                   [&] { playback->Advance(playback->unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    }
    // Keeps the order of the rest, so younger tweens still write last.
    std::erase_if(playbacks, [](const auto& playback) { return !playback || !playback->IsActive(); });
}

}  // namespace Engine

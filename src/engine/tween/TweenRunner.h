#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Playback.h"

namespace Engine {

/// The service that owns every tween outside a sequence and advances them once a frame, oldest first.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    Playback* Add(std::unique_ptr<Playback> playback);
    /// Gives `playback` up, or nothing if the runner does not hold it.
    std::unique_ptr<Playback> Release(const Playback& playback);

    /// Visits those of `target` that exist now; the visit may start and end others.
    template <class Visit>
    void ForEachOf(const Tracked& target, Visit visit) {
        for (size_t i = 0, count = playbacks.size(); i < count; ++i) {
            if (playbacks[i] && playbacks[i]->target == &target) visit(*playbacks[i]);
        }
    }

private:
    void Update();

    std::vector<std::unique_ptr<Playback>> playbacks;  // Released and ended ones keep their place until the next sweep.
};

}  // namespace Engine

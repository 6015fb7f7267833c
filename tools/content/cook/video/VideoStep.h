#pragma once

#include "content/cook/Step.h"

namespace Cook {

/// Films each storyboard under video/ as Ogg Theora with a Vorbis track.
class VideoStep : public Step {
public:
    int Revision() const override { return 2; }
    bool Claims(const std::filesystem::path& file) const override;
    std::vector<Job> Plan(const std::filesystem::path& sourceFolder,
                          std::span<const std::filesystem::path> files) const override;
};

}  // namespace Cook

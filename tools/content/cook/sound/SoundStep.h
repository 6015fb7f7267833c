#pragma once

#include "content/cook/Step.h"

namespace Cook {

/// Cooks the ABC tunes and sox recipes under sound/ to Ogg Vorbis. The job for a clip is named like its output,
/// `sound/<clip>.ogg`.
class SoundStep : public Step {
public:
    int Revision() const override { return 1; }
    bool Claims(const std::filesystem::path& file) const override;
    std::vector<Job> Plan(const std::filesystem::path& sourceFolder,
                          std::span<const std::filesystem::path> files) const override;
};

}  // namespace Cook

#pragma once

#include "content/cook/Step.h"

namespace Cook {

/// Copies the system's font files that fonts/fonts.yaml lists, each family with its licence.
class FontStep : public Step {
public:
    int Revision() const override { return 1; }
    bool Claims(const std::filesystem::path& file) const override;
    std::vector<Job> Plan(const std::filesystem::path& sourceFolder,
                          std::span<const std::filesystem::path> files) const override;
};

}  // namespace Cook
